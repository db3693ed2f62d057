#pragma once

#include "common/gestures/QZTwoFingerGesture.h"

/// Degrees clockwise.
struct QZTwistResult {
    float deltaAngle = 0;
    float accumulatedAngle = 0;
};

/// Two fingers that turn round each other by more than `minRotation` degrees.
class QZTwist : public QZTwoFingerGesture {
public:
    explicit QZTwist(float minRotation) : minRotation(minRotation) {}

    Event<QZTwistResult> OnTwistStart, OnTwist, OnTwistEnd;

private:
    void Pair() override;
    void Follow() override;
    void End() override { OnTwistEnd.Raise(result); }
    void Begin();
    float Angle() const;

    float minRotation;
    float firstRotation = 0, initialRotation = 0, previousRotation = 0;
    QZTwistResult result;
};
