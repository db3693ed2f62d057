#pragma once

#include "engine/physics/Physics.h"

#include <span>

/// Finds the components of one kind under a point or straight below or above it. "Sorted" is what is drawn in front
/// first; "unsorted" is the nearest first.
namespace SortedRaycaster {

template <class T> struct Target {
    Ref<T> target;
    RayHit hit;
};
template <class T> using Targets = std::vector<Target<T>>;

/// A zero direction makes point queries.
std::vector<RayHit> CastAll(std::span<const Vec2> origins, Vec2 direction, LayerMask mask);
/// The positions in `hits`, from front to back.
std::vector<size_t> FrontToBack(const std::vector<RayHit>& hits);

template <class T>
Targets<T> RaycastAllTargets(std::span<const Vec2> origins, Vec2 direction, LayerMask mask, bool sorted) {
    std::vector<RayHit> hits = CastAll(origins, direction, mask);
    std::erase_if(hits, [](const RayHit& hit) { return !hit.collider->Get<T>(); });
    Targets<T> targets;
    const auto add = [&](const RayHit& hit) { targets.push_back({hit.collider->Get<T>(), hit}); };
    if (sorted)
        for (const size_t index : FrontToBack(hits)) add(hits[index]);
    else
        for (const RayHit& hit : hits) add(hit);
    return targets;
}

template <class T> Targets<T> RaycastForwardSorted(std::span<const Vec2> origins, LayerMask mask) {
    return RaycastAllTargets<T>(origins, {0, 0}, mask, true);
}
template <class T> Targets<T> RaycastForwardSorted(Vec2 origin, LayerMask mask) {
    return RaycastAllTargets<T>({&origin, 1}, {0, 0}, mask, true);
}
template <class T> Targets<T> RaycastForwardUnsorted(Vec2 origin, LayerMask mask) {
    return RaycastAllTargets<T>({&origin, 1}, {0, 0}, mask, false);
}
template <class T> Targets<T> RaycastDownSorted(Vec2 origin, LayerMask mask) {
    return RaycastAllTargets<T>({&origin, 1}, {0, -1}, mask, true);
}
template <class T> Targets<T> RaycastDownUnsorted(Vec2 origin, LayerMask mask) {
    return RaycastAllTargets<T>({&origin, 1}, {0, -1}, mask, false);
}
template <class T> Targets<T> RaycastUpSorted(Vec2 origin, LayerMask mask) {
    return RaycastAllTargets<T>({&origin, 1}, {0, 1}, mask, true);
}
template <class T> Targets<T> RaycastUpUnsorted(Vec2 origin, LayerMask mask) {
    return RaycastAllTargets<T>({&origin, 1}, {0, 1}, mask, false);
}

} // namespace SortedRaycaster
