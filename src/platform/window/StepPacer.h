#pragma once

/// Keeps the engine's fixed steps in time with the clock, on a display of any refresh rate. Times are in seconds.
class StepPacer {
public:
    struct Due {
        /// At least one.
        int steps = 1;
        /// Time given up after a stall, rather than rushed through.
        double skippedSeconds = 0;
    };

    explicit StepPacer(double now) : steppedUntil(now) {}

    double SecondsToWait(double now) const;
    Due Take(double now);

private:
    double steppedUntil;
};
