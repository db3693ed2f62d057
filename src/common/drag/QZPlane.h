#pragma once

#include "engine/Prelude.h"

/// A rectangle in its object's x-y plane: a surface to drag on, or a bound for movement.
class QZPlane : public Component {
public:
    static void Describe(Type<QZPlane>& type);

    Vec3 Normal() const { return Self()->Rotation() * Vec3(0, 0, 1); }
    /// Where the ray's line meets the plane, brought into the rectangle.
    Vec3 Raycast(const Ray& ray) const;
    Vec3 ClampToPlane(Vec3 point) const;

    float width = 20;
    float height = 20;
};
