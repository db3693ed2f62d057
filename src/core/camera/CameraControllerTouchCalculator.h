#pragma once

#include "engine/base/Math.h"
#include "engine/data/Enum.h"

NAMED_ENUM(CameraControllerDirection, None = 1, Left = 2, Right = 4, Up = 8, Down = 16, Horizontal = Left | Right,
           Vertical = Up | Down);

/// How far a finger went, and which way.
class CameraControllerTouchCalculator {
public:
    static float ScreenPixelsPerCm();
    static float ScreenDistanceToCm(float pixels) { return pixels / ScreenPixelsPerCm(); }
    /// Whether it went far enough to have a direction.
    static bool AssertMinTouchDistance(float pixels);
    static CameraControllerDirection GetTouchDirection(Vec2 start, Vec2 last);
    /// From degrees clockwise of the right.
    static CameraControllerDirection GetDirection(float angle);
};
