#include "common/math/Vector3Helper.h"

#include "common/math/Vector3Extensions.h"

float Vector3Helper::GetAngleInPlane(Vec3 from, Vec3 to, Vec3 normal) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3(0) || to == Vec3(0)) return 90;
    // Not the arc cosine, whose rounding near 0 would keep a knob turning under a resting finger.
    const Vec3 cross = glm::cross(from, to);
    return Sign(glm::dot(normal, cross)) * std::atan2(glm::length(cross), glm::dot(from, to)) * DegreesPerRadian;
}

float Vector3Helper::GetAngleInXYPlane(Vec3 from, Vec3 to) {
    return GetCWAngleInPlane(from, to);
}

float Vector3Helper::GetAngleInYZPlane(Vec3 from, Vec3 to) {
    return GetCWAngleInPlane({from.y, from.z}, {to.y, to.z});
}

float Vector3Helper::GetAngleInXZPlane(Vec3 from, Vec3 to) {
    return GetCWAngleInPlane({from.z, from.x}, {to.z, to.x});
}
