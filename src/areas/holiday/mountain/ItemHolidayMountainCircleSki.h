#pragma once

#include "areas/holiday/mountain/ItemHolidayMountainRectangleSki.h"

/// A round ski, which sits at a circle-ski slot's own point.
class ItemHolidayMountainCircleSki : public ItemHolidayMountainRectangleSki {
public:
    static void Describe(Type<ItemHolidayMountainCircleSki>& type);
};
