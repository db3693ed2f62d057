#pragma once

#include "engine/objects/Component.h"

/// What 2D and 3D rigid bodies share. A 2D body uses the velocity's x and y, and the angular velocity's z.
class PhysicsBody : public Component {
public:
    /// World units a second squared.
    static constexpr float Gravity = -9.81f;

    static void Describe(Type<PhysicsBody>& type);

    /// World units a second.
    Vec3 velocity{0};
    /// Radians a second about the world's axes.
    Vec3 angularVelocity{0};
    /// Below zero, it floats up.
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    /// How much of its speed it keeps in a bounce.
    float bounciness = 0;

protected:
    PhysicsBody() = default;
};
