/*
 * Keeps at most two fingers, ignoring a third, and turns their landings, moves and lifts into
 * Pair, Follow and End.
 */
#include "common/gestures/QZTwoFingerGesture.h"

void QZTwoFingerGesture::TouchDown(Ref<QZTouch> touch) {
    if (Count(trackedTouches) == 2) return;
    trackedTouches.push_back(touch);
    if (Count(trackedTouches) == 2) Pair();
}

void QZTwoFingerGesture::Touching(Ref<QZTouch> touch) {
    if (Count(trackedTouches) == 2 && IsTracked(touch)) Follow();
}

void QZTwoFingerGesture::TouchUp(Ref<QZTouch> touch) {
    if (!RemoveFirst(trackedTouches, touch)) return;
    // Read first, because the next line resets the state.
    const bool wasRecognized = IsRecognized();
    state = QZGestureState::Idle;
    if (wasRecognized) End();
}
