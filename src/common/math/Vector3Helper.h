#pragma once

#include "engine/base/Math.h"

/// Signed angles in degrees, in [-180, 180].
namespace Vector3Helper {

/// Positive when `from` x `to` lies along the normal. Against a zero vector the answer is 90.
float GetAngleInPlane(Vec3 from, Vec3 to, Vec3 normal);

// Between the projections; negative when `from` x `to` lies along the third axis.
float GetAngleInXYPlane(Vec3 from, Vec3 to);
float GetAngleInYZPlane(Vec3 from, Vec3 to);
float GetAngleInXZPlane(Vec3 from, Vec3 to);

} // namespace Vector3Helper
