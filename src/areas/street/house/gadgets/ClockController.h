#pragma once

#include "content/props/OddmereClock.h"

/// The house's wall clock. Its data says what starts it, and how long an hour takes.
class ClockController : public OddmereClock {
public:
    static void Describe(Type<ClockController>& type);
};
