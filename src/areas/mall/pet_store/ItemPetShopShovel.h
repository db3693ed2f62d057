#pragma once

#include "core/items/ItemDraggable.h"

class ActionAreaAttachSlot;

/// The poop scoop. Drawn over a dropping it scoops it up, one at a time, and over the poop bin it tips it in.
class ItemPetShopShovel : public ItemDraggable {
public:
    static constexpr std::string_view BinName = "PoopLinker";

    static void Describe(Type<ItemPetShopShovel>& type);

    Ref<ItemDraggable> Load() const;

protected:
    void HandleOnDraggingSpecificActions() override;
    void OnHoveringOverArea(Ref<ActionArea> area) override;

private:
    Ref<ActionAreaAttachSlot> poopSlot;
};
