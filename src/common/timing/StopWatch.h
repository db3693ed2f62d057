#pragma once

#include "engine/timing/Time.h"

/// Measures real time, in seconds.
class StopWatch {
public:
    void Reset() { lastTime = Time::RealNow(); }
    float GetTime() const { return Time::RealNow() - lastTime; }

private:
    float lastTime = Time::RealNow();
};
