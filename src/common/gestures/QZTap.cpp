/*
 * Counts the lifts of a series of taps and raises OnTap when the required number is reached in
 * time.
 */
#include "common/gestures/QZTap.h"

#include "common/gestures/QZGestureRecognizer.h"

void QZTap::TouchDown(Ref<QZTouch> touch) {
    if (IsIdle()) {
        trackedTouches.push_back(touch);
        // Set by the first touch only: between taps the state stays Began, so the whole series
        // shares this start.
        startTime = Time::Now();
        state = QZGestureState::Began;
    } else if (IsLate() && tapCount > 0) {
        Reset();
    }
}

void QZTap::Touching(Ref<QZTouch> touch) {
    const float pixels = glm::distance(touch->touchPosition, touch->startPosition);
    if (IsTracked(touch) && QZGestureRecognizer::ScreenPixelsToCM(pixels) > maxDistance) Reset();
}

void QZTap::TouchUp(Ref<QZTouch> touch) {
    if (IsIdle() || IsLate()) return Reset();
    if (++tapCount < requiredTaps) return;
    // Clears the count before the event, so a handler finds the gesture ready for a new series.
    Reset();
    OnTap.Raise(requiredTaps);
}

void QZTap::Reset() {
    QZGesture::Reset();
    tapCount = 0;
}
