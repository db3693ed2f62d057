#pragma once

#include "engine/objects/Component.h"

class Collider3D;

/// An axis-aligned box.
struct Bounds3D {
    Vec3 min{0}, max{0};

    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }
};

struct RayHit3D {
    Ref<Collider3D> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// A solid that 3D rays and bodies meet while it is active and enabled.
class Collider3D : public Component {
public:
    static void Describe(Type<Collider3D>& type);

    virtual Bounds3D Bounds() const = 0;
    /// Along a unit direction. A ray that starts inside does not hit.
    std::optional<RayHit3D> Raycast(const Ray& ray, float length);
    bool IsTrigger() const { return isTrigger; }

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    /// The distance and the normal where the ray's line enters.
    virtual std::optional<std::pair<float, Vec3>> Enter(const Ray& ray) const = 0;
    Vec3 WorldCenter() const { return Self()->LocalToWorld(center); }

private:
    Vec3 center{0};
    bool isTrigger = false;
};

class BoxCollider3D : public Collider3D {
public:
    static void Describe(Type<BoxCollider3D>& type);

    Bounds3D Bounds() const override;

private:
    std::optional<std::pair<float, Vec3>> Enter(const Ray& ray) const override;
    Vec3 HalfSize() const { return glm::abs(size * Self()->WorldScale()) / 2.f; }

    Vec3 size{1};
};

class SphereCollider3D : public Collider3D {
public:
    static void Describe(Type<SphereCollider3D>& type);

    Bounds3D Bounds() const override;
    float WorldRadius() const;

private:
    std::optional<std::pair<float, Vec3>> Enter(const Ray& ray) const override;

    float radius = 0.5f;
};

enum class ContactPhase { Enter, Stay, Exit };

struct Contact3D {
    Ref<Collider3D> other;
    /// Away from the other collider.
    Vec3 normal{0};
    /// One of the two is a trigger, so they pass through each other.
    bool isTrigger = false;
};

/// For a component that wants the contacts of its object's 3D colliders. One of the two objects must have a body.
class IContactListener3D {
public:
    virtual ~IContactListener3D() = default;
    virtual void OnContact(ContactPhase phase, const Contact3D& contact) = 0;
};

namespace Physics3D {

/// The active and enabled colliders.
const std::vector<Ref<Collider3D>>& Colliders();
/// The nearest hit.
std::optional<RayHit3D> Raycast(const Ray& ray, float length, LayerMask layers = LayerMask::All());

} // namespace Physics3D
