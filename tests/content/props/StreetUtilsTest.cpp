/*
 * Checks the geometry helpers that find the nearest point on a collider's outline and pick random
 * landing points on an edge.
 */
#include "content/props/StreetUtils.h"

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace {

using StreetUtilsTest = EngineTest;

TEST_F(StreetUtilsTest, OnlyAPolygonHasAClosingSide) {
    // Both colliders have the same four points, moved by 10 to the right. From (9, 1) the
    // polygon's closing side from (0, 4) to (0, 0) is nearest, at (10, 1). The edge lacks that
    // side, so its nearest point is the corner (10, 0).
    const auto square = Make("{at: [10, 0], PolygonCollider: {points: [[0, 0], [4, 0], [4, 4], [0, 4]]}, "
                             "EdgeCollider: {points: [[0, 0], [4, 0], [4, 4], [0, 4]]}}");
    EXPECT_VEC_NEAR(StreetUtils::FindClosestToPolygonCollider2d(square->Get<PolygonCollider>(), {9, 1}), Vec2(10, 1));
    EXPECT_VEC_NEAR(StreetUtils::FindClosestToEdgeCollider2d(square->Get<EdgeCollider>(), {9, 1}), Vec2(10, 0));
    // No points at all give the zero vector.
    EXPECT_VEC_NEAR(StreetUtils::ClosestPointToPolygon({}, true, {9, 1}), Vec2(0));
}

TEST_F(StreetUtilsTest, LandingPointsFallOnEverySegmentAndAnEmptyEdgeHasNone) {
    const auto edge = Make("{EdgeCollider: {points: [[0, 0], [4, 0], [4, 4]]}}")->Get<EdgeCollider>();
    std::set<bool> onUpright;
    for (int i = 0; i < 40; ++i) {
        const Vec2 point = StreetUtils::GetRandomPointFromEdgeCollider2d(edge).value();
        // A point that is its own nearest point lies on the edge.
        EXPECT_VEC_NEAR(StreetUtils::FindClosestToEdgeCollider2d(edge, point), point);
        onUpright.insert(point.y > 0);
    }
    // Both values must have occurred: false on the flat segment, true on the upright one.
    EXPECT_EQ(onUpright.size(), 2u);

    edge->SetPoints({});
    EXPECT_FALSE(StreetUtils::GetRandomPointFromEdgeCollider2d(edge));
}

} // namespace
