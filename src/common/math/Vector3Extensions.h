/*
 * Makes copies of a vector with some components or the length replaced, and builds on them to
 * measure distances that ignore one axis.
 */
#pragma once

#include "engine/base/Math.h"

inline Vec3 CopyChangeX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 CopyChangeY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 CopyChangeZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Vec3 CopyChangeXY(Vec3 v, float x, float y) {
    return {x, y, v.z};
}
inline Vec3 CopyChangeYZ(Vec3 v, float y, float z) {
    return {v.x, y, z};
}
inline Vec3 CopyChangeXZ(Vec3 v, float x, float z) {
    return {x, v.y, z};
}

// A zero vector stays zero.
inline Vec3 CopyChangeMagnitude(Vec3 v, float length) {
    return Normalized(v) * length;
}
inline Vec3 CopyClampMagnitude(Vec3 v, float min, float max) {
    // Clamping (3, 4, 0) to lengths from 0 to 2 gives (1.2, 1.6, 0). A zero vector stays zero even
    // when min is above 0.
    return CopyChangeMagnitude(v, Clamp(glm::length(v), min, max));
}

inline float DistanceInXYPlane(Vec3 a, Vec3 b) {
    // Dropping z from the difference projects both points at once: (1, 2, 9) and (4, 6, 0) are 5
    // apart.
    return glm::length(CopyChangeZ(a - b, 0));
}
inline float DistanceInXZPlane(Vec3 a, Vec3 b) {
    return glm::length(CopyChangeY(a - b, 0));
}
inline float DistanceInYZPlane(Vec3 a, Vec3 b) {
    return glm::length(CopyChangeX(a - b, 0));
}

/// Degrees clockwise, in [-180, 180].
float GetCWAngleInPlane(Vec2 from, Vec2 to);
