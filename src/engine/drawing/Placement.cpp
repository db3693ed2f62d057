/*
 * Builds, measures and inverts affine maps of the plane, each kept as an origin and two axes.
 */
#include "engine/drawing/Placement.h"

#include <cmath>

Placement Placement::At(Vec2 origin, float scale, float degrees) {
    const float radians = degrees * RadiansPerDegree;
    const Vec2 xAxis = Vec2(std::cos(radians), std::sin(radians)) * scale;
    // The x axis turned a quarter counterclockwise: at scale 2 and 90 degrees, (0, 2) and (-2, 0).
    return {origin, xAxis, {-xAxis.y, xAxis.x}};
}

Placement Placement::Mapping(const Rect& from, const Rect& to) {
    const Vec2 fromSize = from.Size();
    const Vec2 toSize = to.Size();
    const Vec2 scale{fromSize.x != 0.f ? toSize.x / fromSize.x : 0.f, fromSize.y != 0.f ? toSize.y / fromSize.y : 0.f};
    return {to.min - from.min * scale, {scale.x, 0.f}, {0.f, scale.y}};
}

Rect Placement::Enclose(const Rect& rect) const {
    const Vec2 half = rect.Extents();
    const Vec2 center = Apply(rect.Center());
    // Absolute values add up the farthest reach of any corner, whichever way the axes point.
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    return {center - reach, center + reach};
}

Vec2 Placement::Scale() const {
    return {glm::length(xAxis), glm::length(yAxis)};
}

std::optional<Placement> Placement::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0.f || !std::isfinite(determinant)) return std::nullopt;
    const Placement undone{{}, Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // The origin is turned back by the inverted axes: scale 2 with origin (4, 0) gives (-2, 0).
    return Placement{-undone.ApplyToDirection(origin), undone.xAxis, undone.yAxis};
}
