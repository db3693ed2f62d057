#pragma once

#include "common/input/QZTouch.h"
#include "engine/Prelude.h"

NAMED_ENUM(QZGestureState, Idle, Began, FailedOrEnded, RecognizedAndStillRecognizing, Recognized);

/// A pattern of touches. Make one, subscribe to it and give it to QZGestureRecognizer.
class QZGesture : public Tracked {
public:
    virtual void TouchDown(Ref<QZTouch> touch) = 0;
    virtual void Touching(Ref<QZTouch> touch) = 0;
    virtual void TouchUp(Ref<QZTouch> touch) = 0;
    /// Forgets its touches and waits for the next.
    virtual void Reset() {
        state = QZGestureState::Idle;
        trackedTouches.clear();
    }

    QZGestureState State() const { return state; }

protected:
    bool IsTracked(Ref<QZTouch> touch) const { return Contains(trackedTouches, touch); }
    bool IsIdle() const { return state == QZGestureState::Idle; }
    bool IsRecognized() const { return state == QZGestureState::RecognizedAndStillRecognizing; }

    std::vector<Ref<QZTouch>> trackedTouches;
    QZGestureState state = QZGestureState::Idle;
};
