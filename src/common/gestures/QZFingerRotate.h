#pragma once

#include "common/gestures/QZGesture.h"

NAMED_ENUM(RotateDirection, Left, Right);

/// Degrees clockwise, and those a second.
struct QZFingerRotateResult {
    RotateDirection rotateDirection = RotateDirection::Left;
    float rotateValocity = 0;
    float deltaAngle = 0;
    float accumulatedAngle = 0;
};

/// One finger drawing a circle, measured by the turn of its path.
class QZFingerRotate : public QZGesture {
public:
    /// Centimetres from the landing, degrees, and degrees a second.
    QZFingerRotate(float minDistance, float minAngle, float minVelocity,
                   std::optional<RotateDirection> allowedDirection = {})
        : minDistance(minDistance), minAngle(minAngle), minVelocity(minVelocity), allowedDirection(allowedDirection) {}

    void TouchDown(Ref<QZTouch> touch) override;
    void Touching(Ref<QZTouch> touch) override;
    void TouchUp(Ref<QZTouch> touch) override;

    Event<QZFingerRotateResult> OnRotateStart, OnRotate, OnRotateEnd;

private:
    float TakeTurn(Vec2 step);
    float Velocity() const;

    float minDistance, minAngle, minVelocity;
    std::optional<RotateDirection> allowedDirection;
    Vec2 lastStep{0};
    float startTime = 0;
    QZFingerRotateResult result;
};
