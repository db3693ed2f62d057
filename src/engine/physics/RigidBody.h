#pragma once

#include "engine/physics/PhysicsBody.h"

NAMED_ENUM(BodyType, Static, Kinematic, Dynamic);

/// Puts its object under 2D physics while it is active and enabled. Its shape is the object's own colliders, and it
/// meets only other rigid bodies: a floor needs a static one. Setting the object's pose moves the body there, but
/// a dynamic body stays behind when its parent moves, so that one on a hinge swings.
class RigidBody : public PhysicsBody {
public:
    static void Describe(Type<RigidBody>& type);

    BodyType GetBodyType() const { return bodyType; }
    /// A body that is made static stops.
    void SetBodyType(BodyType newType);

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class RigidBodyWorld;

    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    /// In the object's own space; the middle of its colliders unless given.
    std::optional<Vec2> centerOfMass;
    float friction = 0.4f;
    bool freezeRotation = false;
};

/// Pins the rigid body of its object at a point, about which it can turn: to another body, else to the object's
/// parent, else to the world. The pin is set where the anchor is when the joint comes on.
class HingeJoint : public Component {
public:
    static void Describe(Type<HingeJoint>& type);

    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class RigidBodyWorld;

    /// In the object's own space.
    Vec2 anchor{0};
    Ref<RigidBody> connectedBody;
    /// The least and greatest turn from the starting angle, in degrees anticlockwise.
    std::optional<Vec2> limits;
};
