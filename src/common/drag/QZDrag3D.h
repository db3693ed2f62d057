/*
 * Plugs a 3D drag area into the base drag, which casts its rays there and asks Body before a
 * physics mode.
 */
#pragma once

#include "common/drag/QZDrag.h"

/// A drag over 3D colliders.
class QZDrag3D : public QZDrag {
public:
    static void Describe(Type<QZDrag3D>& type);

    QZDragAreaController3D& DragAreaController() override { return dragAreaController; }
    Ref<PhysicsBody> Body() const override;

private:
    std::string_view BodyName() const override { return "rigidbody"; }

    QZDragAreaController3D dragAreaController;
};
