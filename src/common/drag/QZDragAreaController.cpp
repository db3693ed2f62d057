/*
 * Finds the point of a drag area under a finger's ray. Both versions try their listed colliders
 * first and turn to the fallback plane when none is hit; an empty result means that the finger is
 * over no surface. The 3D version makes a second attempt from the plane before it offers the plane
 * itself as the answer.
 */
#include "common/drag/QZDragAreaController.h"

#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics.h"

void QZDragAreaController::Describe(Type<QZDragAreaController>& type) {
    type.Optional("fallbackPlane", &QZDragAreaController::fallbackPlane)
        .Optional("dragOnPlane", &QZDragAreaController::dragOnPlane)
        .Optional("preferClosest", &QZDragAreaController::preferClosest)
        .Optional("rayDistance", &QZDragAreaController::rayDistance)
        .Optional("rayMask", &QZDragAreaController::rayMask);
}

std::optional<DragTarget> QZDragAreaController::RaycastPlane(const Ray& ray) const {
    if (!dragOnPlane || !fallbackPlane) return std::nullopt;
    return DragTarget{fallbackPlane->Raycast(ray), fallbackPlane->Normal()};
}

void QZDragAreaController2D::Describe(Type<QZDragAreaController2D>& type) {
    type.Base<QZDragAreaController>().Optional("dragColliders", &QZDragAreaController2D::dragColliders);
}

std::optional<DragTarget> QZDragAreaController2D::Raycast(const Ray& ray) const {
    if (dragColliders.empty()) return RaycastPlane(ray);

    auto hits = Physics::Raycast(ray.origin, ray.direction, std::min(rayDistance, Physics::Unlimited), rayMask);
    std::erase_if(hits, [&](const RayHit& hit) { return !Contains(dragColliders, hit.collider); });
    if (hits.empty()) return RaycastPlane(ray);

    const auto place = [&](const RayHit& hit) { return IndexOf(dragColliders, hit.collider); };
    // Without preferClosest the place in dragColliders decides: if the list is A, B and the ray
    // meets B before A, A still wins.
    const RayHit& hit = preferClosest ? hits.front() : *std::ranges::min_element(hits, {}, place);
    return DragTarget{Vec3(hit.point, 0), Vec3(-Normalized(Vec2(ray.direction)), 0)};
}

void QZDragAreaController3D::Describe(Type<QZDragAreaController3D>& type) {
    type.Base<QZDragAreaController>().Optional("colliders", &QZDragAreaController3D::colliders);
}

std::optional<DragTarget> QZDragAreaController3D::Raycast(const Ray& ray) const {
    const auto bestHit = [&](const auto& rayFor) {
        std::optional<RayHit3D> best;
        for (const Ref<Collider3D>& collider : colliders) {
            const auto hit = collider ? collider->Raycast(rayFor(*collider), rayDistance) : std::nullopt;
            // Without preferClosest the first hit in list order stays. With it, hits at 5 and then
            // 3 leave the one at 3.
            if (hit && (!best || (preferClosest && hit->distance < best->distance))) best = hit;
        }
        return best;
    };

    auto hit = bestHit([&](const Collider3D&) { return ray; });
    if (!hit && fallbackPlane) {
        // A finger beside the colliders slides along their rims.
        const Vec3 from = fallbackPlane->Raycast(ray);
        // Each ray runs from the finger's point on the plane towards the collider's own position,
        // so distances now count from that point. This needs the plane but not dragOnPlane.
        hit = bestHit([&](const Collider3D& to) { return Ray{from, Normalized(to.Self()->Position() - from)}; });
    }
    return hit ? DragTarget{hit->point, hit->normal} : RaycastPlane(ray);
}
