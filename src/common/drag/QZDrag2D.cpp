/*
 * Describes the 2D drag area and looks up a RigidBody whenever Body is called.
 */
#include "common/drag/QZDrag2D.h"

#include "engine/physics/RigidBody.h"

void QZDrag2D::Describe(Type<QZDrag2D>& type) {
    type.Base<QZDrag>().Optional("dragAreaController", &QZDrag2D::dragAreaController);
}

Ref<PhysicsBody> QZDrag2D::Body() const {
    return Get<RigidBody>();
}
