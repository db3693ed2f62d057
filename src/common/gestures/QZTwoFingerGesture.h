#pragma once

#include "common/gestures/QZGesture.h"

/// A gesture of the line between two fingers. When one lifts, the other waits for a new partner.
class QZTwoFingerGesture : public QZGesture {
public:
    void TouchDown(Ref<QZTouch> touch) override;
    void Touching(Ref<QZTouch> touch) override;
    void TouchUp(Ref<QZTouch> touch) override;

protected:
    /// Pixels, from the first finger to the second.
    Vec2 Span() const { return trackedTouches[1]->touchPosition - trackedTouches[0]->touchPosition; }

    /// The second finger has landed.
    virtual void Pair() = 0;
    virtual void Follow() = 0;
    /// A finger of a recognised gesture has lifted.
    virtual void End() = 0;
};
