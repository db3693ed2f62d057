/*
 * Simulates displays of several refresh rates, and a long stall, to check the pacer's count of
 * steps.
 */
#include "platform/window/StepPacer.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(StepPacer, RunsSixtyStepsASecondOnAnyDisplay) {
    for (const double hertz : {30.0, 59.94, 60.0, 75.0, 144.0}) {
        StepPacer pacer(0);
        int steps = 0;
        int frames = 0;
        for (double now = 0; now < 10; ++frames) {
            now += pacer.SecondsToWait(now);
            steps += pacer.Take(now).steps;
            const double jitter = frames % 2 * 0.002;
            // Moves on to the next refresh: at 60 hertz, 0.020 s gives floor(1.2) + 1 = 2, which
            // is 0.0333 s. The tiny addend keeps rounding from repeating a refresh.
            now = (std::floor(now * hertz + 1e-6) + 1) / hertz + jitter;
        }
        EXPECT_NEAR(steps, 600, 3) << hertz;
        EXPECT_NEAR(frames, std::min(hertz, 60.0) * 10, 3) << hertz;
    }
}

TEST(StepPacer, GivesUpTheTimeOfAStall) {
    StepPacer pacer(0);
    EXPECT_NEAR(pacer.Take(60).skippedSeconds, 59.9, 0.01);
    EXPECT_GT(pacer.SecondsToWait(60), 0);
}
