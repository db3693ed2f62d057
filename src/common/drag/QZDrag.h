#pragma once

#include "common/drag/QZDragAreaController.h"
#include "common/drag/QZDragSettings.h"
#include "common/input/QZRaycastHit.h"

class PhysicsBody;
class QZDragMode;

/// Makes its object follow the fingers that land on its receivers. The newest finger leads.
class QZDrag : public Component {
public:
    NESTED_ENUM(DragState, Idle, Dragging);

    static void Describe(Type<QZDrag>& type);

    DragState State() const { return dragState; }
    bool IsDragging() const { return dragState == DragState::Dragging; }
    QZDragSettings& GetSettings() { return settings; }
    const QZDragSettings& GetSettings() const { return settings; }
    /// The held fingers, oldest first.
    const std::vector<Ref<QZTouch>>& Touches() const { return touches; }

    virtual QZDragAreaController& DragAreaController() = 0;
    /// The rigid body that the physics modes drive, if any.
    virtual Ref<PhysicsBody> Body() const = 0;
    bool HasRigidbody() const { return bool(Body()); }
    void SetMode(QZDragModeType type);
    bool DidDragModeChanged() const;

    void StartDragging();
    void StopDragging();
    /// Takes the finger as if it had landed on one of the receivers.
    void ForceStartDragging(const QZRaycastHit& hit) { HandleOnTouch(hit); }
    /// Lets go of every finger.
    void ForceStopDragging();

    bool HasPlane() { return bool(DragAreaController().fallbackPlane); }
    void InstantiateDragPlane();

    void OnCreated() override;

    Event<Ref<QZDrag>> OnDragStart;
    Event<Ref<QZDrag>> OnDragging;
    Event<Ref<QZDrag>> OnDragEnd;

private:
    friend class QZDragManager;

    /// What the error calls the missing body.
    virtual std::string_view BodyName() const = 0;

    void ApplySettings();
    void HandleOnTouch(const QZRaycastHit& hit);
    void HandleOnTouchUp(Ref<QZTouch> touch);
    void QZUpdate();
    void QZFixedUpdate();
    void DragStartCheck();
    void UpdateTargetPosition();
    void StartMode();
    void StopMode();

    QZDragSettings settings;
    DragState dragState = DragState::Idle;
    std::shared_ptr<QZDragMode> dragMode;
    std::vector<Ref<QZTouch>> touches;
    /// Pixels, as is the travel.
    Vec2 initialOffset{0};
    float totalDistance = 0;
    std::optional<DragTarget> target;
};
