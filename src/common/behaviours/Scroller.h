#pragma once

#include "engine/Prelude.h"

/// Momentum scrolling of a container behind a viewport, with a rubber band at its ends.
class Scroller {
public:
    Scroller(Rect viewportBounds, Rect containerBounds, float maxReleaseSpeed, float decelerationSpeed);

    void DoTouch(Vec2 touchPosition);
    /// The movement to apply in this frame.
    Vec2 DoUpdate(Vec2 touchPosition, float deltaTime);
    void DoUntouch();
    bool IsOutOfBound() const { return Correction() != Vec2(0); }

private:
    enum class ScrollerState { Idle, Scrolling, Decelerating };

    Vec2 Follow(Vec2 touchPosition, float deltaTime);
    Vec2 Decelerate(float deltaTime);
    /// The move that brings the container back over the viewport.
    Vec2 Correction() const;

    Rect viewportBounds, containerBounds;
    float maxReleaseSpeed, decelerationSpeed;
    ScrollerState scrollerState = ScrollerState::Idle;
    Vec2 lastTouchPosition{0};
    Vec2 speed{0};
    std::deque<Vec2> touchSpeedQueue;
};
