#pragma once

#include "engine/base/Math.h"

/// How the surgical lamps measure where a finger is.
namespace AstralLampAngles {

/// Degrees between straight down from the pivot and the way to the point; negative when the point lies to the left.
inline float SignedAngle(Vec2 point, Vec2 pivot) {
    const Vec2 way = point - pivot;
    if (way == Vec2(0)) return 0;
    const float unsignedAngle = std::acos(std::clamp(glm::dot(glm::normalize(way), Vec2(0, -1)), -1.f, 1.f));
    const float degrees = unsignedAngle * DegreesPerRadian;
    return point.x < pivot.x ? -degrees : degrees;
}

} // namespace AstralLampAngles
