#pragma once

#include "core/items/kinds/ItemCase.h"

/// A trolley case for the ship's baggage car, which opens and closes on a tap.
class HolidayShipTrollyCase : public ItemCase {
public:
    static void Describe(Type<HolidayShipTrollyCase>& type);
};
