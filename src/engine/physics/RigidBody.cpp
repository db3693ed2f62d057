/*
 * Runs the 2D rigid bodies and hinges through Box2D, in one world for each run. Components only
 * register when activated; a step in the physics phase pushes the bodies' pose and motion into the
 * solver, then the hinges, steps the world and pulls the result back into the objects. Bodies go
 * first because a hinge needs the solver body it holds. Lengths are divided by UnitsPerMeter on
 * the way in and multiplied on the way out. Solver objects are held by raw pointers, so joints
 * must be released before their bodies.
 */
#include "engine/physics/RigidBody.h"

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"

#include <box2d/box2d.h>
#include <map>

namespace {

/// The solver is tuned for things of about a metre and caps their travel in a step, so its world is smaller.
constexpr float UnitsPerMeter = 4;
/// A pin that moves further than this in one frame was placed there, and takes its body along.
constexpr float JumpUnits = b2_maxTranslation * UnitsPerMeter;
/// Far above the usual: the limits of a hinge with a long arm need them, and bodies are few.
constexpr int VelocityIterations = 100, PositionIterations = 20;

b2Vec2 ToMeters(Vec2 units) {
    return {units.x / UnitsPerMeter, units.y / UnitsPerMeter};
}
Vec2 ToUnits(b2Vec2 meters) {
    return Vec2(meters.x, meters.y) * UnitsPerMeter;
}

/// The object's angle in radians, by whole turns as near as can be to `near`: hinge limits do not wrap.
float AngleOf(const Object& object, float near = 0) {
    // From 350 degrees, an object at 10 degrees gives 370, not 10.
    return near + DeltaAngle(near * DegreesPerRadian, object.Euler().z) * RadiansPerDegree;
}

/// The solver takes convex shapes of a few corners, and aborts on one without area.
std::optional<b2PolygonShape> HullOf(const std::vector<b2Vec2>& outline) {
    std::vector<b2Vec2> corners;
    const size_t count = std::min<size_t>(outline.size(), b2_maxPolygonVertices);
    // Picks corners spread evenly over the outline: with a limit of 8, an outline of 12 gives
    // corners 0, 1, 3, 4, 6, 7, 9 and 10.
    for (size_t i = 0; i < count; ++i) corners.push_back(outline[i * outline.size() / count]);
    float area = 0, perimeter = 0;
    for (size_t i = 0; i < count; ++i) {
        area += b2Cross(corners[i], corners[(i + 1) % count]) / 2;
        perimeter += b2Distance(corners[i], corners[(i + 1) % count]);
    }
    // Measured against the perimeter, so that a long sliver is refused too; an empty outline gives
    // 0 <= 0 and is refused as well.
    if (std::abs(area) <= perimeter * b2_linearSlop) return std::nullopt;
    b2PolygonShape hull;
    hull.Set(corners.data(), int(count));
    return hull;
}

// Shapes come in world space and fixtures live in the body's, so the body must already stand at
// its object's pose.
void AddFixtures(b2Body& body, const Collider::Shape& shape, b2FixtureDef material) {
    const auto add = [&](const b2Shape& part) {
        material.shape = &part;
        body.CreateFixture(&material);
    };
    if (shape.radius > 0) {
        b2CircleShape circle;
        circle.m_p = body.GetLocalPoint(ToMeters(shape.center));
        circle.m_radius = shape.radius / UnitsPerMeter;
        return add(circle);
    }
    for (const auto& path : shape.paths) {
        std::vector<b2Vec2> points;
        points.reserve(path.size());
        for (const Vec2& point : path) points.push_back(body.GetLocalPoint(ToMeters(point)));
        if (shape.isClosed) {
            if (const auto hull = HullOf(points)) add(*hull);
            continue;
        }
        for (size_t i = 1; i < points.size(); ++i) {
            b2EdgeShape edge;
            edge.SetTwoSided(points[i - 1], points[i]);
            add(edge);
        }
    }
}

} // namespace

/// The solver's side of the rigid bodies and hinges. Its objects are made at the first step that needs them, and
/// made anew when what they were built from changes.
class RigidBodyWorld {
public:
    static RigidBodyWorld& Get() { return RunValue<RigidBodyWorld>(); }

    void Add(Ref<RigidBody> owner) { bodies[owner]; }
    void Add(Ref<HingeJoint> owner) { hinges[owner]; }
    void Remove(Ref<RigidBody> owner) {
        if (auto node = bodies.extract(owner)) Release(node.mapped());
    }
    void Remove(Ref<HingeJoint> owner) {
        if (auto node = hinges.extract(owner)) Release(node.mapped());
    }

    void Step(float seconds) {
        // Chase divides by the seconds, so a frame without time must not get through.
        if (bodies.empty() || seconds <= 0) return;
        for (auto& [owner, body] : bodies) Push(*owner, body);
        for (auto& [owner, hinge] : hinges) Push(*owner, hinge, seconds);
        world.Step(seconds, VelocityIterations, PositionIterations);
        for (auto& [owner, body] : bodies) Pull(*owner, body);
    }

private:
    struct Body {
        b2Body* solid = nullptr;
        BodyType type = BodyType::Static;
        Vec3 scale{0};
        /// As the last step left the object.
        Vec3 localPosition{0};
        Quat localRotation;
    };
    struct Hinge {
        b2Joint* joint = nullptr;
        /// Stands in for a parent or the world, which have no body.
        b2Body* pin = nullptr;
        /// In the space of what the hinge hangs from.
        std::optional<Vec2> pinPoint;
        // The body's angle against its holder when first pinned. It and pinPoint outlive a rebuilt
        // joint, so the limits keep their zero.
        float startAngle = 0;
    };

    void Release(Hinge& hinge) {
        // The joint goes before the pin: destroying a body destroys its joints too, which would
        // leave the pointer dangling.
        if (hinge.joint) world.DestroyJoint(std::exchange(hinge.joint, nullptr));
        if (hinge.pin) world.DestroyBody(std::exchange(hinge.pin, nullptr));
    }

    void Release(Body& body) {
        if (!body.solid) return;
        // The solver would destroy these joints along with the body. Releasing them clears their
        // pointers, and the hinge's next push can join them again.
        for (auto& [owner, hinge] : hinges)
            if (hinge.joint && (hinge.joint->GetBodyA() == body.solid || hinge.joint->GetBodyB() == body.solid))
                Release(hinge);
        world.DestroyBody(std::exchange(body.solid, nullptr));
    }

    void Build(const RigidBody& owner, Body& body) {
        Release(body);
        const Object& object = *owner.Self();
        b2BodyDef definition;
        definition.type = owner.bodyType == BodyType::Dynamic     ? b2_dynamicBody
                          : owner.bodyType == BodyType::Kinematic ? b2_kinematicBody
                                                                  : b2_staticBody;
        definition.position = ToMeters(object.Position());
        definition.angle = AngleOf(object);
        definition.fixedRotation = owner.freezeRotation;
        definition.allowSleep = false;
        body = {world.CreateBody(&definition), owner.bodyType, object.WorldScale(), object.LocalPosition(),
                object.LocalRotation()};

        b2FixtureDef material;
        // For a dynamic body the density cancels out: SetMass keeps the ratio of inertia to mass
        // and puts in the owner's mass.
        material.density = 1;
        material.friction = owner.friction;
        material.restitution = owner.bounciness;
        for (const Ref<Collider>& collider : object.GetAll<Collider>())
            if (collider->IsEnabled() && !collider->IsTrigger())
                AddFixtures(*body.solid, collider->WorldShape(), material);
        if (owner.bodyType == BodyType::Dynamic) SetMass(owner, *body.solid);
    }

    static void SetMass(const RigidBody& owner, b2Body& solid) {
        b2MassData data;
        solid.GetMassData(&data);
        // Inertia for each unit of mass, about the centre; a body without a shape turns like a small disc.
        const float shapeSpread = data.mass > 0 ? data.I / data.mass - data.center.LengthSquared() : 0;
        const float spread = std::max(shapeSpread, 0.01f);
        if (owner.centerOfMass)
            data.center = solid.GetLocalPoint(ToMeters(owner.Self()->LocalToWorld(*owner.centerOfMass)));
        data.mass = std::max(owner.mass, 0.001f);
        // The solver wants inertia about the body's origin. From a mass of 2, an inertia of 10 and
        // a centre 1 away, the spread is 10 / 2 - 1 = 4; with the same centre, an owner's mass of
        // 3 gives 3 * (4 + 1) = 15.
        data.I = data.mass * (spread + data.center.LengthSquared());
        solid.SetMassData(&data);
    }

    void Push(const RigidBody& owner, Body& body) {
        const Object& object = *owner.Self();
        // Fixtures hold shapes that are already scaled, so a new scale means a rebuild.
        if (!body.solid || body.type != owner.bodyType || glm::distance(body.scale, object.WorldScale()) > 1e-3f)
            Build(owner, body);
        b2Body& solid = *body.solid;
        // A dynamic body is placed only if something else moved its object since the last pull.
        // The local pose is compared, so a moving parent doesn't count: the solver's place in the
        // world wins. Bodies of the other types follow their object at every push.
        if (body.type != BodyType::Dynamic || body.localPosition != object.LocalPosition() ||
            body.localRotation != object.LocalRotation())
            solid.SetTransform(ToMeters(object.Position()), AngleOf(object, solid.GetAngle()));
        solid.SetLinearVelocity(ToMeters(owner.velocity));
        solid.SetAngularVelocity(owner.freezeRotation ? 0 : owner.angularVelocity.z);
        solid.SetGravityScale(owner.gravityScale);
        solid.SetLinearDamping(owner.linearDamping);
        solid.SetAngularDamping(owner.angularDamping);
    }

    static void Pull(RigidBody& owner, Body& body) {
        if (body.type == BodyType::Static) return;
        Object& object = *owner.Self();
        object.SetPosition(ToUnits(body.solid->GetPosition()));
        object.SetEuler({0, 0, body.solid->GetAngle() * DegreesPerRadian});
        // Read back from the object, not from the solver, so that rounding on the way through the
        // parent's space doesn't look like a move in the next push.
        body.localPosition = object.LocalPosition();
        body.localRotation = object.LocalRotation();
        owner.velocity = Vec3(ToUnits(body.solid->GetLinearVelocity()), 0);
        owner.angularVelocity = {0, 0, body.solid->GetAngularVelocity()};
    }

    b2Body* SolidOf(Ref<RigidBody> owner) {
        const auto found = bodies.find(owner);
        return found == bodies.end() ? nullptr : found->second.solid;
    }

    void Push(const HingeJoint& owner, Hinge& hinge, float seconds) {
        b2Body* solid = SolidOf(owner.Get<RigidBody>());
        if (!solid) return;
        const Ref<Object> holder = owner.connectedBody ? owner.connectedBody->Self() : owner.Self()->Parent();
        const Vec2 anchor = owner.Self()->LocalToWorld(owner.anchor);
        const float holderAngle = holder ? AngleOf(*holder) : 0;
        // Fixed once, at the first push that finds a solver body. With an unturned, unscaled
        // holder at (10, 0) and an anchor at (12, 3), the pin point is (2, 3); when the holder
        // goes to (20, 0), the pin belongs at (22, 3).
        if (!hinge.pinPoint) {
            hinge.pinPoint = holder ? holder->WorldToLocal(anchor) : anchor;
            hinge.startAngle = solid->GetAngle() - holderAngle;
        }
        const b2Vec2 pinPosition = ToMeters(holder ? holder->LocalToWorld(*hinge.pinPoint) : *hinge.pinPoint);

        if (!hinge.joint) {
            b2Body* other = SolidOf(owner.connectedBody);
            if (!other) {
                b2BodyDef pin;
                pin.type = b2_kinematicBody;
                pin.position = pinPosition;
                pin.angle = holderAngle;
                other = hinge.pin = world.CreateBody(&pin);
            }
            b2RevoluteJointDef joint;
            joint.bodyA = other;
            joint.bodyB = solid;
            joint.localAnchorA = other->GetLocalPoint(pinPosition);
            joint.localAnchorB = AnchorOf(owner);
            // The joint's angle counts from here, so the limits are relative to the starting pose.
            joint.referenceAngle = hinge.startAngle;
            if (owner.limits) {
                joint.enableLimit = true;
                // Limits may come in either order: (30, -45) becomes -45 to 30 degrees.
                joint.lowerAngle = std::min(owner.limits->x, owner.limits->y) * RadiansPerDegree;
                joint.upperAngle = std::max(owner.limits->x, owner.limits->y) * RadiansPerDegree;
            }
            if (other != solid) hinge.joint = world.CreateJoint(&joint);
        }
        // Taking the angle nearest the pin's own lets a holder that goes round keep turning the
        // pin the same way, instead of spinning it back.
        if (hinge.pin)
            Chase(*hinge.pin, *solid, pinPosition, holder ? AngleOf(*holder, hinge.pin->GetAngle()) : 0, seconds);
    }

    static b2Vec2 AnchorOf(const HingeJoint& owner) {
        // Solver bodies have no scale, so it is applied here: an anchor of (2, 0) at scale 3 is 6
        // units, or 1.5 metres, out.
        return ToMeters(owner.anchor * Vec2(owner.Self()->WorldScale()));
    }

    /// Moving the pin by its velocity, not by its place, is what swings the body.
    static void Chase(b2Body& pin, b2Body& hanging, b2Vec2 position, float angle, float seconds) {
        const b2Vec2 way = position - pin.GetPosition();
        if (way.Length() * UnitsPerMeter > JumpUnits) {
            // The body is carried the same way and keeps its angle and velocity, so a jump doesn't
            // make it swing.
            hanging.SetTransform(hanging.GetPosition() + way, hanging.GetAngle());
            pin.SetTransform(position, angle);
        }
        // Half a metre in 1/50 of a second makes 25 metres a second, which brings the pin to its
        // place within this step. After a jump the way left is zero.
        pin.SetLinearVelocity(1 / seconds * (position - pin.GetPosition()));
        pin.SetAngularVelocity((angle - pin.GetAngle()) / seconds);
    }

    b2World world{ToMeters({0, PhysicsBody::Gravity})};
    std::map<Ref<RigidBody>, Body> bodies;
    std::map<Ref<HingeJoint>, Hinge> hinges;
};

static const FrameStep step(FramePhase::Physics, [] { RigidBodyWorld::Get().Step(Time::Delta()); });

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Base<PhysicsBody>()
        .Optional("bodyType", &RigidBody::bodyType)
        .Optional("mass", &RigidBody::mass)
        .Optional("centerOfMass", &RigidBody::centerOfMass)
        .Optional("friction", &RigidBody::friction)
        .Optional("freezeRotation", &RigidBody::freezeRotation);
}

void RigidBody::SetBodyType(BodyType newType) {
    bodyType = newType;
    // Otherwise the old motion would come back when the type changes again. The solver body itself
    // is rebuilt at the next step.
    if (bodyType == BodyType::Static) velocity = angularVelocity = Vec3(0);
}

void RigidBody::OnActivated() {
    RigidBodyWorld::Get().Add(this);
}

void RigidBody::OnDeactivated() {
    RigidBodyWorld::Get().Remove(this);
}

void HingeJoint::Describe(Type<HingeJoint>& type) {
    type.Base<Component>()
        .Optional("anchor", &HingeJoint::anchor)
        .Optional("connectedBody", &HingeJoint::connectedBody)
        .Optional("limits", &HingeJoint::limits);
}

void HingeJoint::OnActivated() {
    RigidBodyWorld::Get().Add(this);
}

void HingeJoint::OnDeactivated() {
    // Forgets the pin point and the starting angle, so a hinge switched on again takes the pose it
    // has then as its zero.
    RigidBodyWorld::Get().Remove(this);
}
