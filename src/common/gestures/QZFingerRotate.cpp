/*
 * Sums how far a finger's path turns from step to step and reports it once distance, angle and
 * speed pass their minimums. TouchDown starts afresh, Touching raises OnRotateStart once and
 * OnRotate with each step, and TouchUp raises OnRotateEnd if the rotation was recognized. Turns
 * are summed before recognition as well, so the first report includes them.
 */
#include "common/gestures/QZFingerRotate.h"

#include "common/gestures/QZGestureRecognizer.h"
#include "common/math/Vector3Extensions.h"

void QZFingerRotate::TouchDown(Ref<QZTouch> touch) {
    if (!trackedTouches.empty()) return;
    trackedTouches.push_back(touch);
    lastStep = Vec2(0);
    result = {};
    startTime = Time::Now();
    // Leaving Idle at once skips the checks in Touching, which ask for more than the minimum and
    // would hold back a zero turn.
    if (minDistance == 0 && minAngle == 0 && minVelocity == 0) state = QZGestureState::Began;
}

float QZFingerRotate::TakeTurn(Vec2 step) {
    // A resting finger has no direction; the last real step is kept for the next one to be
    // compared with.
    if (step == Vec2(0)) return 0;
    const float turn = GetCWAngleInPlane(std::exchange(lastStep, step), step);
    if (!allowedDirection) return turn;
    // A turn the other way counts as 0: with Right, turns of 10, -4 and 5 degrees add up to 15.
    return allowedDirection == RotateDirection::Right ? std::max(turn, 0.f) : std::min(turn, 0.f);
}

float QZFingerRotate::Velocity() const {
    const float seconds = Time::Now() - startTime;
    // The average since the landing: 90 degrees in half a second give 180.
    return seconds > 0 ? result.accumulatedAngle / seconds : 0;
}

void QZFingerRotate::Touching(Ref<QZTouch> touch) {
    if (!IsTracked(touch)) return;
    result.deltaAngle = TakeTurn(touch->deltaPosition);
    result.accumulatedAngle += result.deltaAngle;
    result.rotateDirection = result.deltaAngle > 0 ? RotateDirection::Right : RotateDirection::Left;
    result.rotateValocity = Velocity();

    if (IsIdle()) {
        const float pixels = glm::distance(touch->touchPosition, touch->startPosition);
        if (QZGestureRecognizer::ScreenPixelsToCM(pixels) <= minDistance ||
            std::abs(result.accumulatedAngle) <= minAngle || std::abs(result.rotateValocity) <= minVelocity)
            return;
    }
    const bool isStart = !IsRecognized();
    state = QZGestureState::RecognizedAndStillRecognizing;
    if (isStart) OnRotateStart.Raise(result);
    OnRotate.Raise(result);
}

void QZFingerRotate::TouchUp(Ref<QZTouch> touch) {
    if (!IsTracked(touch)) return;
    const bool wasRecognized = IsRecognized();
    Reset();
    // Reset leaves the result alone, so the end still carries the last values.
    if (wasRecognized) OnRotateEnd.Raise(result);
}
