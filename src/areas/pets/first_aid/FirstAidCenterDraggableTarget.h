#pragma once

#include "common/input/QZRaycastHit.h"
#include "core/camera/ICameraBlocker.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class QZDrag;
class QZDrag2D;

/// Raised with the target's own object.
using DraggableTargetHandler = Event<Ref<Object>>;

/// An invisible handle that a finger drags for a machine's part which does not itself stick to the finger: a head on a
/// rope follows it within its own limits, a lamp turns after it.
class FirstAidCenterDraggableTarget : public Component, public IInitializeable, public ICameraBlocker {
public:
    static void Describe(Type<FirstAidCenterDraggableTarget>& type);

    void Initialize() override;

    Ref<QZDrag2D> Drag() const { return drag; }
    bool IsDragging() const { return isDragging; }
    /// Has the target's drag take this finger, as if it had landed on the target.
    void TakeOver(const QZRaycastHit& hit);

    DraggableTargetHandler OnItemDragStart;
    DraggableTargetHandler OnItemDragging;
    DraggableTargetHandler OnItemDragEnd;

private:
    void HandleOnDragStart();
    void HandleOnDragging();
    void HandleOnDragEnd();

    Ref<QZDrag2D> drag;
    bool isDragging = false;
};
