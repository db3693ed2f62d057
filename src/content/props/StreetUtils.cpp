/*
 * Answers nearest-point and random-point questions on collider outlines, and sets up particles and
 * arcs for moving things. The nearest-point searches share one scheme: each segment offers its
 * closest point, each path offers its winner, and a small collector keeps the best.
 */
#include "content/props/StreetUtils.h"

#include "engine/drawing/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace {

/// Keeps the first of the points offered that is nearest to a target.
class Nearest {
public:
    explicit Nearest(Vec2 target) : target(target) {}

    void Offer(Vec2 point) {
        // The strict comparison keeps the earlier of two equally near points. Starting from
        // infinity lets the first point at a finite distance win.
        if (const float distance = glm::distance(point, target); distance < leastDistance)
            leastDistance = distance, best = point;
    }
    Vec2 Point() const { return best; }

private:
    Vec2 target;
    Vec2 best{0};
    float leastDistance = std::numeric_limits<float>::infinity();
};

Vec2 ClosestOnPaths(const Collider& collider, bool isEdge, Vec2 point) {
    Nearest nearest(point);
    for (const auto& path : collider.WorldShape().paths)
        if (!path.empty()) nearest.Offer(StreetUtils::ClosestPointToPolygon(path, isEdge, point));
    return nearest.Point();
}

} // namespace

Ref<ParticleSystem> StreetUtils::InstantiateParticle(const Template& particles, Ref<Object> parent) {
    const Ref<Object> instance = particles.Instantiate(parent);
    instance->SetLocalPosition(Vec3(0));
    instance->SetLocalEuler(Vec3(0));
    return instance->GetInChildren<ParticleSystem>(Inactive::Include);
}

Vec2 StreetUtils::GetRandomPointFromLine(Vec2 start, Vec2 end) {
    return Lerp(start, end, Random::Value());
}

std::optional<Vec2> StreetUtils::GetRandomPointFromEdgeCollider2d(Ref<EdgeCollider> edge) {
    const auto& paths = edge->WorldShape().paths;
    // A segment needs two points, so a shorter first path gives none. Only the first path is used.
    if (paths.empty() || paths[0].size() < 2) return {};
    // A path of n points has n - 1 segments, and the end point is read at `segment + 1`.
    const int segment = Random::Range(0, Count(paths[0]) - 1);
    const Vec2 onLine = GetRandomPointFromLine(paths[0][segment], paths[0][segment + 1]);
    const Vec3 spread(Random::InsideUnitCircle() * edge->EdgeRadius(), 0);
    // The fourth component 0 leaves out the object's translation, because `onLine` is in world
    // space already; rotation and scale still apply to the spread.
    return onLine + Vec2(edge->Self()->WorldMatrix() * Vec4(spread, 0));
}

std::vector<Vec3> StreetUtils::Get3PointPathFrom2Point(Vec3 start, Vec3 end, float middleHeight) {
    const Vec3 middle = (start + end) / 2.f;
    // From (0, 0) to (4, 2) with a height of 3, the middle is (2, 1) raised to (2, 4). Its depth
    // is set to 0 whatever the ends have.
    return {start, {middle.x, middle.y + middleHeight, 0}, end};
}

Vec2 StreetUtils::FindClosestToPolygonCollider2d(Ref<PolygonCollider> polygon, Vec2 point) {
    return ClosestOnPaths(*polygon, false, point);
}

Vec2 StreetUtils::FindClosestToEdgeCollider2d(Ref<EdgeCollider> edge, Vec2 point) {
    return ClosestOnPaths(*edge, true, point);
}

Vec2 StreetUtils::ClosestPointToPolygon(std::span<const Vec2> points, bool isEdge, Vec2 point) {
    Nearest nearest(point);
    // `isEdge` counts as 1 and drops the closing segment. Four points give three segments when
    // open and four when closed, the last running from point 3 back to point 0 through the modulo.
    for (size_t i = 0; i + isEdge < points.size(); ++i)
        nearest.Offer(ClosestPointOnSegment(point, points[i], points[(i + 1) % points.size()]));
    return nearest.Point();
}
