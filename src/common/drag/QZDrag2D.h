/*
 * Plugs a 2D drag area into the base drag; the narrower return type lets users of QZDrag2D reach
 * its collider list.
 */
#pragma once

#include "common/drag/QZDrag.h"

/// The drag of items, characters and props.
class QZDrag2D : public QZDrag {
public:
    static void Describe(Type<QZDrag2D>& type);

    QZDragAreaController2D& DragAreaController() override { return dragAreaController; }
    Ref<PhysicsBody> Body() const override;

private:
    std::string_view BodyName() const override { return "rigidbody2D"; }

    QZDragAreaController2D dragAreaController;
};
