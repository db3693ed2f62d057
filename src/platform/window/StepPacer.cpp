#include "platform/window/StepPacer.h"

#include "engine/timing/Time.h"

#include <algorithm>

namespace {

constexpr double Step = 1.0 / Time::FramesPerSecond;
/// A step may come this early, so that the jitter of a 60 Hz display neither drops nor doubles one.
constexpr double Slack = 0.3 * Step;
constexpr int MaxStepsAtOnce = 6;

} // namespace

double StepPacer::SecondsToWait(double now) const {
    const double early = steppedUntil + Step - now;
    return early > Slack ? early : 0;
}

StepPacer::Due StepPacer::Take(double now) {
    const double owed = now - steppedUntil;
    Due due;
    due.steps = static_cast<int>(std::clamp<double>(owed / Step, 1, MaxStepsAtOnce));
    if (due.steps == MaxStepsAtOnce) due.skippedSeconds = std::max(0.0, owed - MaxStepsAtOnce * Step);
    steppedUntil += due.steps * Step + due.skippedSeconds;
    return due;
}
