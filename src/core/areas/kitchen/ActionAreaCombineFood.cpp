/*
 * The normal and the forced way in both test the pair of foods, let the attach slot take the item
 * and end in Combine, which hides it and raises OnItemCombined. The test comes first, so a food
 * that makes no dish with parentItem never reaches the slot.
 */
#include "core/areas/kitchen/ActionAreaCombineFood.h"

#include "core/items/food/FoodManager.h"
#include "core/items/food/ItemConsumable.h"

void ActionAreaCombineFood::Describe(Type<ActionAreaCombineFood>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Optional("parentItem", &ActionAreaCombineFood::parentItem)
        .Raises("OnItemCombined", &ActionAreaCombineFood::OnItemCombined);
}

void ActionAreaCombineFood::OnLoaded() {
    ActionAreaAttachSlot::OnLoaded();
    if (!parentItem) parentItem = GetInParents<ItemConsumable>();
}

bool ActionAreaCombineFood::CombinesWith(Ref<ItemDraggable> item) const {
    const auto food = item.As<ItemConsumable>();
    return food && FoodManager::IsFoodCombination(parentItem->FoodType(), food->FoodType());
}

bool ActionAreaCombineFood::TriggerAction(Ref<ItemDraggable> item, bool, std::optional<Vec2>) {
    if (!CombinesWith(item) || !ActionAreaAttachSlot::TriggerAction(item, false)) return false;
    // The result stays true even if Combine finds the item held elsewhere, since it has been
    // placed.
    Combine(item, false);
    return true;
}

bool ActionAreaCombineFood::ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition) {
    if (!CombinesWith(item) || !ActionAreaAttachSlot::ForceTriggerAction(item, desiredPosition)) return false;
    Combine(item, true);
    return true;
}

void ActionAreaCombineFood::Combine(Ref<ItemDraggable> item, bool forced) {
    // It may be the fallback area that took it.
    if (!Holds(item)) return;
    // Hidden before the event is raised, so listeners meet the added food already inactive.
    item->Self()->SetActive(false);
    OnItemCombined.Raise(item.Cast<ItemConsumable>(), forced);
}
