/*
 * Moves the 3D bodies each frame and tells colliders what they touch. The step first advances all
 * the bodies, then searches for contacts and pushes bodies out of solids as it finds them, and
 * calls listeners last. The contacts of the step before are kept and compared with the new ones,
 * which tells entering, staying and leaving apart.
 */
#include "engine/physics/RigidBody3D.h"

#include "engine/Engine.h"
#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"
#include "engine/physics/Collider3D.h"
#include "engine/timing/Time.h"

#include <map>

namespace {

/// Solids this near still touch, so that a body at rest stays in contact.
constexpr float Skin = 0.01f;

/// By the collider that is told and the one that it meets.
using Contacts = std::map<std::pair<Ref<Collider3D>, Ref<Collider3D>>, Contact3D>;

struct State {
    std::vector<Ref<RigidBody3D>> bodies;
    Contacts contacts;
};
PerRun<State> state;

struct Overlap {
    /// The way out for the first collider.
    Vec3 normal;
    /// Below zero they are apart.
    float depth;
};

/// Each solid is taken as a box grown by a radius, which makes one test of all pairs.
Overlap OverlapOf(Ref<Collider3D> a, Ref<Collider3D> b) {
    // The centre of the first is tested as a point against a box of the summed half sizes around
    // the centre of the second. Two spheres leave that box empty, so their depth is the summed
    // radii less the distance.
    Vec3 half(0);
    float radius = 0;
    for (const Ref<Collider3D>& collider : {a, b}) {
        if (const auto sphere = collider.As<SphereCollider3D>())
            radius += sphere->WorldRadius();
        else
            half += collider->Bounds().Size() / 2.f;
    }
    const Vec3 apart = a->Bounds().Center() - b->Bounds().Center();
    const Vec3 outside = apart - glm::clamp(apart, -half, half);
    if (outside != Vec3(0)) return {glm::normalize(outside), radius - glm::length(outside)};

    // The point is inside the box, so the way out is the nearest face: half (1, 1, 1) and apart
    // (0.2, 0.9, 0) leave depths (0.8, 0.1, 1), which picks y.
    const Vec3 depths = half - glm::abs(apart);
    const int axis = depths.x < std::min(depths.y, depths.z) ? 0 : depths.y <= depths.z ? 1 : 2;
    Vec3 normal(0);
    normal[axis] = Sign(apart[axis]);
    return {normal, radius + depths[axis]};
}

void FindContacts(RigidBody3D& body, Contacts& contacts) {
    for (const Ref<Collider3D>& own : body.Self()->GetAll<Collider3D>()) {
        if (!own->IsEnabled()) continue;
        for (const Ref<Collider3D>& other : Physics3D::Colliders()) {
            if (other->Self() == body.Self()) continue;
            const Overlap overlap = OverlapOf(own, other);
            if (overlap.depth < -Skin) continue;
            const bool isTrigger = own->IsTrigger() || other->IsTrigger();
            // Triggers are recorded but push nothing. A push leaves a depth of about zero, which
            // Skin still counts as touching.
            if (!isTrigger && overlap.depth > 0) body.PushOut(overlap.normal, overlap.depth);
            contacts[{own, other}] = {other, overlap.normal, isTrigger};
            contacts[{other, own}] = {own, -overlap.normal, isTrigger};
        }
    }
}

void Tell(Ref<Collider3D> collider, ContactPhase phase, const Contact3D& contact) {
    // The collider of an old contact may be gone when its exit is told.
    if (!collider) return;
    for (const auto& listener : collider->Self()->GetAll<IContactListener3D>())
        Guard(listener, [&] { listener->OnContact(phase, contact); });
}

const FrameStep step(FramePhase::Physics, [] {
    if (Time::Delta() <= 0) return;
    for (const Ref<RigidBody3D>& body : state->bodies) body->Advance(Time::Delta());
    Contacts now;
    for (const Ref<RigidBody3D>& body : state->bodies) FindContacts(*body, now);

    // The loops below run over local maps, so a listener cannot disturb them by changing the
    // state.
    const Contacts before = std::exchange(state->contacts, now);
    for (const auto& [pair, contact] : before)
        if (!now.contains(pair)) Tell(pair.first, ContactPhase::Exit, contact);
    for (const auto& [pair, contact] : now)
        Tell(pair.first, before.contains(pair) ? ContactPhase::Stay : ContactPhase::Enter, contact);
});

} // namespace

void RigidBody3D::Describe(Type<RigidBody3D>& type) {
    type.Base<PhysicsBody>();
}

void RigidBody3D::Advance(float seconds) {
    velocity.y += Gravity * gravityScale * seconds;
    // Dividing only slows a body, however long the frame: damping 2 over 0.5 s halves the
    // velocity, where multiplying by 1 - 2 * 0.5 would stop it.
    velocity /= 1 + linearDamping * seconds;
    angularVelocity /= 1 + angularDamping * seconds;
    Self()->SetPosition(Self()->Position() + velocity * seconds);
    if (const Vec3 axis = Normalized(angularVelocity); axis != Vec3(0))
        Self()->SetRotation(
            glm::normalize(glm::angleAxis(glm::length(angularVelocity) * seconds, axis) * Self()->Rotation()));
}

void RigidBody3D::PushOut(Vec3 normal, float depth) {
    Self()->SetPosition(Self()->Position() + normal * depth);
    // Only motion into the solid is turned back. With an upward normal, a fall of -4 and
    // bounciness 0.5 it adds 6, leaving +2.
    velocity -= normal * std::min(glm::dot(velocity, normal), 0.f) * (1 + bounciness);
}

void RigidBody3D::OnActivated() {
    state->bodies.emplace_back(this);
}

void RigidBody3D::OnDeactivated() {
    RemoveFirst(state->bodies, this);
}
