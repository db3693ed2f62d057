/*
 * Registers the hammer's area as a plain ActionAreaAttach, with no fields added.
 */
#include "areas/holiday/desert/HolidayDesertPotteryPotHammerCheckingArea.h"

void HolidayDesertPotteryPotHammerCheckingArea::Describe(Type<HolidayDesertPotteryPotHammerCheckingArea>& type) {
    type.Base<ActionAreaAttach>();
}
