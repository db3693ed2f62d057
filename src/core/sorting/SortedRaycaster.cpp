/*
 * Gathers raycast hits and orders them by what is drawn in front, using the sorting proxy beside
 * each collider. The sort works on indices, so the hits themselves stay in place for the caller.
 */
#include "core/sorting/SortedRaycaster.h"

#include "common/input/IQZRaycastReceiverSortingProxy.h"
#include "engine/Prelude.h"

#include <numeric>

namespace {

constexpr float RaycastDistance = 100;

/// The smaller rank is in front.
using Rank = std::tuple<std::int64_t, std::int64_t, float, float>;

// Tuples compare from left to right, so layer and order are negated to put the highest first:
// order 140 becomes -140 and precedes -70. Ties go to the lower hit point, then to the one nearer
// its object's position. A hit without a proxy ranks behind all others.
Rank RankOf(const RayHit& hit) {
    const Ref<Object> object = hit.collider->Self();
    const float distance = glm::distance(hit.point, Vec2(object->Position()));
    if (const auto proxy = object->Get<IQZRaycastReceiverSortingProxy>())
        return {-std::int64_t(proxy->GetSortingLayerValue()), -std::int64_t(proxy->GetOrderInLayer()), hit.point.y,
                distance};
    Log::Error("Sorted Raycaster: {} doesn't implement IQZRaycastReceiverSortingProxy.", object->Name());
    return {std::numeric_limits<std::int64_t>::max(), 0, hit.point.y, distance};
}

} // namespace

namespace SortedRaycaster {

// A collider hit from two origins is listed twice.
std::vector<RayHit> CastAll(std::span<const Vec2> origins, Vec2 direction, LayerMask mask) {
    std::vector<RayHit> hits;
    for (const Vec2& origin : origins)
        for (const RayHit& hit : Physics::Raycast(origin, direction, RaycastDistance, mask)) hits.push_back(hit);
    return hits;
}

std::vector<size_t> FrontToBack(const std::vector<RayHit>& hits) {
    std::vector<size_t> order(hits.size());
    std::iota(order.begin(), order.end(), 0);
    if (hits.size() < 2) return order;
    // Ranks are computed once per hit, so the comparisons repeat neither the lookups nor the error
    // message.
    std::vector<Rank> ranks;
    ranks.reserve(hits.size());
    for (const RayHit& hit : hits) ranks.push_back(RankOf(hit));
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return ranks[a] < ranks[b]; });
    return order;
}

} // namespace SortedRaycaster
