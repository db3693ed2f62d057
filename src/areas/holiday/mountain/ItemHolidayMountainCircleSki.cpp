/*
 * Adds no fields of its own to the rectangular ski's description.
 */
#include "areas/holiday/mountain/ItemHolidayMountainCircleSki.h"

void ItemHolidayMountainCircleSki::Describe(Type<ItemHolidayMountainCircleSki>& type) {
    type.Base<ItemHolidayMountainRectangleSki>();
}
