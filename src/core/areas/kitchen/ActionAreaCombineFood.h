#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class ItemConsumable;

/// The slot on a food that takes a second food with which it makes a dish. The second one stays in it, unseen.
class ActionAreaCombineFood : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaCombineFood>& type);

    void OnLoaded() override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;
    bool ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition = {}) override;

    /// The added food, and whether the placement was forced.
    Event<Ref<ItemConsumable>, bool> OnItemCombined;

private:
    bool CombinesWith(Ref<ItemDraggable> item) const;
    void Combine(Ref<ItemDraggable> item, bool forced);

    /// The food that the slot is on, unless the data names another.
    Ref<ItemConsumable> parentItem;
};
