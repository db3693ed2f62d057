#pragma once

#include "common/gestures/QZGesture.h"

/// Fingers that rest for `minDuration` seconds.
class QZHold : public QZGesture {
public:
    /// The distance is in pixels.
    QZHold(int requiredTouches, float minDuration, float allowedDistance)
        : requiredTouches(requiredTouches), minDuration(minDuration), allowedDistance(allowedDistance) {}

    void TouchDown(Ref<QZTouch> touch) override;
    void Touching(Ref<QZTouch> touch) override;
    void TouchUp(Ref<QZTouch> touch) override;

    // With the seconds held.
    Event<float> OnHold;
    Event<float> OnHoldEnd;

private:
    void End();

    int requiredTouches;
    float minDuration;
    float allowedDistance;
    float startTime = 0;
};
