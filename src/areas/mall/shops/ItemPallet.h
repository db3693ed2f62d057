#pragma once

#include "core/items/ItemDraggable.h"

class ActionAreaAttachSlot;
class ActionAreaLink;

/// A carrier with two places that exclude each other: one slot for a single thing, and a loading surface, with a
/// wider zone around it that sends what is let go near the pallet onto the surface.
class ItemPallet : public ItemDraggable {
public:
    static void Describe(Type<ItemPallet>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ToggleItemArea(bool isEnable);
    void TogglePalletSlot(bool isEnable);

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    Ref<ActionAreaAttachSlot> palletSlot;
    Ref<ActionAreaAttach> itemArea;
    Ref<ActionAreaLink> itemAreaLinker;
};
