/*
 * Starts its clock when the last required finger lands and raises OnHold once after the rest; one
 * tracked finger that strays or lifts ends it for all.
 */
#include "common/gestures/QZHold.h"

void QZHold::TouchDown(Ref<QZTouch> touch) {
    if (!IsIdle()) return;
    trackedTouches.push_back(touch);
    if (Count(trackedTouches) != requiredTouches) return;
    startTime = Time::Now();
    state = QZGestureState::Began;
}

void QZHold::Touching(Ref<QZTouch> touch) {
    if (IsIdle() || !IsTracked(touch)) return;
    // Measured from each finger's own landing, and still in force after recognition.
    if (glm::distance(touch->touchPosition, touch->startPosition) > allowedDistance) return End();
    if (IsRecognized() || Time::Now() <= startTime + minDuration) return;
    state = QZGestureState::RecognizedAndStillRecognizing;
    OnHold.Raise(Time::Now() - startTime);
}

void QZHold::TouchUp(Ref<QZTouch> touch) {
    if (IsTracked(touch)) End();
}

void QZHold::End() {
    const bool wasRecognized = IsRecognized();
    Reset();
    // The start time outlives Reset, so the duration can still be given.
    if (wasRecognized) OnHoldEnd.Raise(Time::Now() - startTime);
}
