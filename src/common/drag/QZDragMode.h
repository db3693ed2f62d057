#pragma once

#include "common/drag/QZDrag.h"

/// How a dragged object gets to its target. By itself it moves nothing, which is the Idle mode.
class QZDragMode {
public:
    static std::shared_ptr<QZDragMode> Create(QZDragModeType type, QZDrag& drag);

    QZDragMode(QZDragModeType type, QZDrag& drag) : drag(drag), dragModeType(type) {}
    virtual ~QZDragMode() = default;

    QZDragModeType ModeType() const { return dragModeType; }
    /// Whether it steps with the frames, or with the physics.
    bool HasQzUpdate() const;
    bool HasQZFixedUpdate() const;

    virtual void StartDragging() {}
    /// Never called for a frame of no time.
    virtual void Step(const std::optional<DragTarget>& target) {}
    virtual void StopDragging() {}

protected:
    /// Eases towards the target and never overshoots it.
    Vec3 GetTargetVelocity(Vec3 target) const;
    /// Radians a second that make this fraction of the turn in one frame.
    Vec3 GetTargetAngularVelocity(Quat targetRotation, float fraction) const;
    /// The turn that faces the surface, when the settings ask for it.
    std::optional<Vec3> GetAligningVelocity(const DragTarget& target) const;

    /// It owns this mode.
    QZDrag& drag;

private:
    QZDragModeType dragModeType;
};
