#pragma once

#include "engine/base/Math.h"

#include <optional>

/// Where a flat thing lies on a plane: the images of its origin and of its two unit axes.
struct Placement {
    Vec2 origin{0.f, 0.f};
    Vec2 xAxis{1.f, 0.f};
    Vec2 yAxis{0.f, 1.f};

    static Placement At(Vec2 origin, float scale = 1.f, float degrees = 0.f);
    /// The placement that stretches `from` over `to`.
    static Placement Mapping(const Rect& from, const Rect& to);

    /// What a transform does to the plane z = 0, seen along z.
    static Placement Of(const Mat4& matrix) { return {matrix[3], matrix[0], matrix[1]}; }

    Vec2 Apply(Vec2 point) const { return origin + ApplyToDirection(point); }
    Vec2 ApplyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// The upright box round the placed rectangle.
    Rect Enclose(const Rect& rect) const;
    /// How long the two unit axes become.
    Vec2 Scale() const;
    /// The placement that undoes this one; none when this one flattens the plane.
    std::optional<Placement> Inverse() const;

    /// Places by `inner` first and then by this.
    Placement operator*(const Placement& inner) const {
        return {Apply(inner.origin), ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis)};
    }
};
