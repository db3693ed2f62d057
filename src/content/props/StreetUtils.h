#pragma once

#include "engine/Prelude.h"

class EdgeCollider;
class ParticleSystem;
class PolygonCollider;

/// Geometry for items that must land on, or stay inside, an authored shape. Points are in the world.
namespace StreetUtils {

/// At the parent's origin, unrotated.
Ref<ParticleSystem> InstantiateParticle(const Template& particles, Ref<Object> parent);

Vec2 GetRandomPointFromLine(Vec2 start, Vec2 end);
/// On a segment picked at random, spread by the edge radius. None when the collider has no points.
std::optional<Vec2> GetRandomPointFromEdgeCollider2d(Ref<EdgeCollider> edge);
/// An arc: the start, the raised midpoint and the end.
std::vector<Vec3> Get3PointPathFrom2Point(Vec3 start, Vec3 end, float middleHeight);

// The nearest point of the outline; (0, 0) when there is no outline.
Vec2 FindClosestToPolygonCollider2d(Ref<PolygonCollider> polygon, Vec2 point);
Vec2 FindClosestToEdgeCollider2d(Ref<EdgeCollider> edge, Vec2 point);
/// `isEdge` leaves the outline open.
Vec2 ClosestPointToPolygon(std::span<const Vec2> points, bool isEdge, Vec2 point);

} // namespace StreetUtils
