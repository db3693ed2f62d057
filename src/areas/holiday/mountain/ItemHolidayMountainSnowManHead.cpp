/*
 * Registers the head as a draggable item without properties of its own.
 */
#include "areas/holiday/mountain/ItemHolidayMountainSnowManHead.h"

void ItemHolidayMountainSnowManHead::Describe(Type<ItemHolidayMountainSnowManHead>& type) {
    type.Base<ItemDraggable>();
}
