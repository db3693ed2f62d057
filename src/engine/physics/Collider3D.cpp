/*
 * Keeps a per-run list of the 3D colliders that are switched on and answers ray queries against
 * them. The list changes only through the activation hooks. Physics3D::Raycast walks it whole and
 * filters by layer, Collider3D::Raycast checks state and range, and the shape's own Enter does the
 * geometry. Directions must have unit length, since distances along the ray are read as world
 * units.
 */
#include "engine/physics/Collider3D.h"

#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"

namespace {

PerRun<std::vector<Ref<Collider3D>>> colliders;

} // namespace

void Collider3D::Describe(Type<Collider3D>& type) {
    type.Base<Component>().Optional("center", &Collider3D::center).Optional("isTrigger", &Collider3D::isTrigger);
}

std::optional<RayHit3D> Collider3D::Raycast(const Ray& ray, float length) {
    if (!IsActiveAndEnabled() || ray.direction == Vec3(0)) return std::nullopt;
    const auto entry = Enter(ray);
    // An entry behind the origin is negative, which is how a ray that starts inside is turned
    // away.
    if (!entry || entry->first < 0 || entry->first > length) return std::nullopt;
    return RayHit3D{this, ray.At(entry->first), entry->second, entry->first};
}

void Collider3D::OnActivated() {
    colliders->emplace_back(this);
}

void Collider3D::OnDeactivated() {
    RemoveFirst(*colliders, this);
}

void BoxCollider3D::Describe(Type<BoxCollider3D>& type) {
    type.Base<Collider3D>().Optional("size", &BoxCollider3D::size);
}

Bounds3D BoxCollider3D::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(Self()->Rotation());
    const Vec3 half = HalfSize();
    // Each turned axis adds its share to the reach: halves of 1 turned 45 degrees about z reach
    // 0.71 + 0.71 = 1.41 along x.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {WorldCenter() - reach, WorldCenter() + reach};
}

std::optional<std::pair<float, Vec3>> BoxCollider3D::Enter(const Ray& ray) const {
    const Quat rotation = Self()->Rotation();
    const Vec3 origin = glm::inverse(rotation) * (ray.origin - WorldCenter());
    const Vec3 direction = glm::inverse(rotation) * ray.direction;
    const Vec3 half = HalfSize();

    // Narrows the line to the stretch between all three pairs of faces. With a half size of 1, an
    // x origin of -5 and a direction of +x, it enters at 4 and leaves at 6, with normal -x.
    float enter = -INFINITY, leave = INFINITY;
    Vec3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces can't cross them, and the division could blow up; it
        // misses if it starts beyond them.
        if (std::abs(direction[axis]) < 1e-6f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = Sign(direction[axis]);
        if (const float near = (-side * half[axis] - origin[axis]) / direction[axis]; near > enter) {
            enter = near;
            normal = Vec3(0);
            normal[axis] = -side;
        }
        leave = std::min(leave, (side * half[axis] - origin[axis]) / direction[axis]);
    }
    if (enter > leave) return std::nullopt;
    return std::pair(enter, rotation * normal);
}

void SphereCollider3D::Describe(Type<SphereCollider3D>& type) {
    type.Base<Collider3D>().Optional("radius", &SphereCollider3D::radius);
}

float SphereCollider3D::WorldRadius() const {
    const Vec3 scale = glm::abs(Self()->WorldScale());
    return radius * std::max({scale.x, scale.y, scale.z});
}

Bounds3D SphereCollider3D::Bounds() const {
    return {WorldCenter() - WorldRadius(), WorldCenter() + WorldRadius()};
}

std::optional<std::pair<float, Vec3>> SphereCollider3D::Enter(const Ray& ray) const {
    const Vec3 middle = WorldCenter();
    const float nearest = glm::dot(middle - ray.origin, ray.direction);
    const float miss = glm::distance(ray.At(nearest), middle), reach = WorldRadius();
    if (miss > reach) return std::nullopt;
    // With the middle 10 ahead, a miss of 3 and a radius of 5, the half chord is 4, so the ray
    // enters at 6.
    const float distance = nearest - std::sqrt(reach * reach - miss * miss);
    return std::pair(distance, Normalized(ray.At(distance) - middle));
}

const std::vector<Ref<Collider3D>>& Physics3D::Colliders() {
    return *colliders;
}

std::optional<RayHit3D> Physics3D::Raycast(const Ray& ray, float length, LayerMask layers) {
    std::optional<RayHit3D> nearest;
    for (const Ref<Collider3D>& collider : *colliders) {
        if (!layers.Contains(collider->Self()->GetLayer())) continue;
        const auto hit = collider->Raycast(ray, length);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}
