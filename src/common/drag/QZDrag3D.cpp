/*
 * Describes the 3D drag area and looks up a RigidBody3D whenever Body is called.
 */
#include "common/drag/QZDrag3D.h"

#include "engine/physics/RigidBody3D.h"

void QZDrag3D::Describe(Type<QZDrag3D>& type) {
    type.Base<QZDrag>().Optional("dragAreaController", &QZDrag3D::dragAreaController);
}

Ref<PhysicsBody> QZDrag3D::Body() const {
    return Get<RigidBody3D>();
}
