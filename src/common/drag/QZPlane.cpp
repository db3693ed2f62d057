/*
 * Meets the ray's line with the unbounded plane first and then limits the hit in the object's own
 * axes.
 */
#include "common/drag/QZPlane.h"

void QZPlane::Describe(Type<QZPlane>& type) {
    type.Base<Component>().Optional("width", &QZPlane::width).Optional("height", &QZPlane::height);
}

Vec3 QZPlane::Raycast(const Ray& ray) const {
    const Vec3 normal = Normal();
    const float approach = glm::dot(ray.direction, normal);
    const float gap = glm::dot(Self()->Position() - ray.origin, normal);
    // A ray parallel to the plane would divide by zero, so distance 0 is used; a plane behind the
    // ray gives a negative distance and still counts.
    return ClampToPlane(ray.At(Approximately(approach, 0) ? 0 : gap / approach));
}

Vec3 QZPlane::ClampToPlane(Vec3 point) const {
    const Vec3 local = Self()->WorldToLocal(point);
    return Self()->LocalToWorld(
        Vec3(Clamp(local.x, -width / 2, width / 2), Clamp(local.y, -height / 2, height / 2), local.z));
}
