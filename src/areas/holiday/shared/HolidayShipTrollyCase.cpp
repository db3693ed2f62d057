/*
 * Registers the type on top of ItemCase and adds no fields of its own.
 */
#include "areas/holiday/shared/HolidayShipTrollyCase.h"

void HolidayShipTrollyCase::Describe(Type<HolidayShipTrollyCase>& type) {
    type.Base<ItemCase>();
}
