#pragma once

#include "common/drag/QZPlane.h"

class Collider3D;

/// The point of a drag area that a finger is at.
struct DragTarget {
    Vec3 position{0};
    Vec3 normal{0};
};

/// Where an object can be dragged: on chosen colliders or, failing those, on a plane.
class QZDragAreaController {
public:
    static void Describe(Type<QZDragAreaController>& type);
    virtual ~QZDragAreaController() = default;

    virtual std::optional<DragTarget> Raycast(const Ray& ray) const = 0;
    virtual int CollidersCount() const = 0;

    Ref<QZPlane> fallbackPlane;
    /// Without this the plane is no surface to drag on.
    bool dragOnPlane = false;
    /// Otherwise the collider listed first wins.
    bool preferClosest = true;
    float rayDistance = std::numeric_limits<float>::max();
    LayerMask rayMask;

protected:
    std::optional<DragTarget> RaycastPlane(const Ray& ray) const;
};

class QZDragAreaController2D : public QZDragAreaController {
public:
    static void Describe(Type<QZDragAreaController2D>& type);

    std::optional<DragTarget> Raycast(const Ray& ray) const override;
    int CollidersCount() const override { return Count(dragColliders); }
    void AddDragCollider(Ref<Collider> collider) { dragColliders.push_back(collider); }
    void RemoveDragCollider(Ref<Collider> collider) { RemoveFirst(dragColliders, collider); }

    std::vector<Ref<Collider>> dragColliders;
};

class QZDragAreaController3D : public QZDragAreaController {
public:
    static void Describe(Type<QZDragAreaController3D>& type);

    std::optional<DragTarget> Raycast(const Ray& ray) const override;
    int CollidersCount() const override { return Count(colliders); }

    std::vector<Ref<Collider3D>> colliders;
};
