#pragma once

#include "engine/physics/PhysicsBody.h"

/// A simple 3D body: it falls, spins, and is stopped by the colliders that its own meet, without friction.
/// In a contact a box counts as its upright bounds.
class RigidBody3D : public PhysicsBody {
public:
    static void Describe(Type<RigidBody3D>& type);

    /// Moves on by its velocities.
    void Advance(float seconds);
    /// Leaves a solid that it is this deep in, and bounces off it.
    void PushOut(Vec3 normal, float depth);

    void OnActivated() override;
    void OnDeactivated() override;
};
