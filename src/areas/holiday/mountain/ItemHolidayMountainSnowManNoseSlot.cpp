/*
 * Narrows an attach slot to one type of food.
 */
#include "areas/holiday/mountain/ItemHolidayMountainSnowManNoseSlot.h"

#include "core/items/food/ItemConsumable.h"

void ItemHolidayMountainSnowManNoseSlot::Describe(Type<ItemHolidayMountainSnowManNoseSlot>& type) {
    type.Base<ActionAreaAttachSlot>();
}

// The ordinary slot rules are checked first, and the food type can only refuse more. An item of
// another class becomes null in the cast and is refused.
bool ItemHolidayMountainSnowManNoseSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus) &&
           CheckIsSnowManNose(item.As<ItemConsumable>());
}

bool ItemHolidayMountainSnowManNoseSlot::CheckIsSnowManNose(Ref<ItemConsumable> item) {
    // Whatever is not food, a stain among them, is no nose.
    return item && item->FoodType() == FoodItemTypes::SnowManNose;
}
