#pragma once

#include "engine/base/Ref.h"
#include "engine/input/Input.h"

#include <limits>

class QZRaycastReceiver;

/// One finger, passed as `Ref<QZTouch>`. Right after its OnTouchUp the record is reset, and may then serve another.
struct QZTouch : Tracked {
    static constexpr int NoFinger = std::numeric_limits<int>::min();

    QZTouch() = default;
    QZTouch(int finger, TouchPhase phase, Vec2 position, Vec2 delta, float seconds, bool overUI, bool fake);

    QZTouch& Init(int finger, TouchPhase phase, Vec2 position, Vec2 delta, float seconds, bool overUI, bool fake);
    /// Takes the finger's next report.
    void Report(TouchPhase phase, Vec2 position);
    void Reset();
    /// Lifted, cancelled or reset.
    bool IsOver() const { return touchPhase == TouchPhase::Ended || touchPhase == TouchPhase::Canceled; }
    std::string ToString() const;

    int fingerId = NoFinger;
    TouchPhase touchPhase = TouchPhase::Began;
    /// Pixels from the bottom left.
    Vec2 touchPosition{0};
    Vec2 deltaPosition{0};
    float deltaTime = 0;
    bool isFake = false;
    bool isOverUI = false;
    /// What the finger landed on.
    Ref<QZRaycastReceiver> raycastReceiver;
    Vec2 startPosition{0};
    /// The view followed this finger, so that what it landed on stayed under it: its release is no tap.
    bool hasPanned = false;
};
