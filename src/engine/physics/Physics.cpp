/*
 * Answers 2D queries in two stages: ColliderIndex picks candidates by their bounds, by z and then
 * by age, and the exact world shapes then narrow them down. Covering stops after the first stage
 * and has no order.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderIndex.h"

namespace {

std::vector<Ref<Collider>> Touching(const Collider::Shape& shape, LayerMask layers) {
    auto found = ColliderIndex::Get().Near(shape.bounds, layers);
    std::erase_if(found, [&](const Ref<Collider>& other) { return !other->WorldShape().Overlaps(shape); });
    return found;
}

} // namespace

std::vector<Ref<Collider>> Physics::AtPoint(Vec2 point, LayerMask layers) {
    auto found = ColliderIndex::Get().Near({point, point}, layers);
    std::erase_if(found, [&](const Ref<Collider>& collider) { return !collider->WorldShape().Contains(point); });
    return found;
}

std::vector<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    direction = Normalized(direction);
    // With no direction, the ray has no length and the search area shrinks to the origin.
    length = direction == Vec2(0) ? 0 : Clamp(length, 0.f, Unlimited);
    std::vector<RayHit> hits;
    for (const auto& collider :
         ColliderIndex::Get().Near(Rect{origin, origin}.Including(origin + direction * length), layers))
        if (const auto distance = collider->WorldShape().Cast(origin, direction, length))
            hits.push_back({collider, origin + direction * *distance, *distance});
    // Being stable, the sort keeps the index's order among hits equally near.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<Ref<Collider>> Physics::InBox(Rect box, LayerMask layers) {
    Collider::Shape shape;
    shape.paths = {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
    shape.bounds = box;
    return Touching(shape, layers);
}

std::vector<Ref<Collider>> Physics::Overlapping(Ref<Collider> collider, LayerMask layers) {
    auto found = Touching(collider->WorldShape(), layers);
    // A live collider can turn up among its own candidates.
    std::erase(found, collider);
    return found;
}

std::vector<Ref<Collider>> Physics::Covering(Rect box) {
    return ColliderIndex::Get().Covering(box);
}
