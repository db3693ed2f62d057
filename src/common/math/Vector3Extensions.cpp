/*
 * Measures the clockwise turn from one flat vector to another, with 0 for a zero vector.
 */
#include "common/math/Vector3Extensions.h"

#include "common/math/Vector3Helper.h"

float GetCWAngleInPlane(Vec2 from, Vec2 to) {
    // Caught here because GetAngleInPlane would answer 90.
    if (Normalized(from) == Vec2(0) || Normalized(to) == Vec2(0)) return 0;
    // The normal points down the z axis, which makes clockwise positive: (0, 1) to (1, 0) is 90.
    return Vector3Helper::GetAngleInPlane(Vec3(from, 0), Vec3(to, 0), {0, 0, -1});
}
