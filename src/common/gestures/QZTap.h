#pragma once

#include "common/gestures/QZGesture.h"

/// One or several taps, all over within `maxDuration` seconds of the first landing.
class QZTap : public QZGesture {
public:
    /// The distance is in centimetres.
    QZTap(int requiredTaps, float maxDuration, float maxDistance)
        : requiredTaps(requiredTaps), maxDuration(maxDuration), maxDistance(maxDistance) {}

    void TouchDown(Ref<QZTouch> touch) override;
    void Touching(Ref<QZTouch> touch) override;
    void TouchUp(Ref<QZTouch> touch) override;
    void Reset() override;

    /// With the number of taps.
    Event<int> OnTap;

private:
    bool IsLate() const { return Time::Now() > startTime + maxDuration; }

    int requiredTaps;
    float maxDuration;
    float maxDistance;
    float startTime = 0;
    int tapCount = 0;
};
