#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The spot on the workbench where the hammer is struck; it behaves as any holding area.
class HolidayDesertPotteryPotHammerCheckingArea : public ActionAreaAttach {
public:
    static void Describe(Type<HolidayDesertPotteryPotHammerCheckingArea>& type);
};
