#pragma once

#include "engine/base/Math.h"

/// One finger on the interface, in screen pixels.
struct PointerEvent {
    /// As in Input::FindTouch.
    int fingerId = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// For components. A press goes to the nearest object, from the touched graphic upwards, that has one.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when something above takes the finger over for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the finger lifted on the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// As IPointerHandler, once the finger has moved a little.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDragBegan(const PointerEvent&) {}
    virtual void OnDragged(const PointerEvent&) {}
    virtual void OnDragEnded(const PointerEvent&) {}
};
