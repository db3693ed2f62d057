/*
 * Holds the fingers that land on the receivers and turns the newest one into a target for the
 * current drag mode. The first touch registers the drag with the manager, whose frame step drops
 * ended fingers, checks whether the drag may start and, once it runs, casts the finger's ray into
 * the drag area. Transform modes step at once with that target; physics modes read it later in
 * QZFixedUpdate. Lifting the last finger unregisters the drag and, with autoStartStop, ends it.
 */
#include "common/drag/QZDrag.h"

#include "common/drag/QZDragManager.h"
#include "common/drag/QZDragMode.h"
#include "common/gestures/QZGestureRecognizer.h"
#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "engine/drawing/Camera.h"

void QZDrag::Describe(Type<QZDrag>& type) {
    type.Base<Component>()
        .Optional("settings", &QZDrag::settings)
        .Action("ForceStopDragging", &QZDrag::ForceStopDragging)
        .Raises("OnDragStart", &QZDrag::OnDragStart)
        .Raises("OnDragging", &QZDrag::OnDragging)
        .Raises("OnDragEnd", &QZDrag::OnDragEnd);
}

void QZDrag::OnCreated() {
    // Has to come first, since the loop below subscribes to the receiver that this may add.
    ApplySettings();
    for (const Ref<QZRaycastReceiver>& receiver : settings.raycastReceivers)
        if (receiver) receiver->OnTouch.Add(this, &QZDrag::HandleOnTouch);
    QZInput::Instance()->OnTouchUp.Add(this, &QZDrag::HandleOnTouchUp);
    SetMode(settings.dragModeType);
    // Made after the input, the manager steps the drags with this frame's touches.
    QZDragManager::Instance();
}

void QZDrag::ApplySettings() {
    if (!settings.raycastReceivers.empty()) return;
    if (const auto own = Get<QZRaycastReceiver>())
        settings.raycastReceivers = {own};
    else
        Log::Error("Please specify raycast receiver for {}", Self()->Name());
}

// A physics mode needs a body. Without one, a drag that has a mode keeps it, and a new drag takes
// the transform mode of the same kind, such as MoveTransform for MovePhysics. During a drag the
// old mode is stopped before it is replaced, so that it gives back the gravity it took and leaves
// the fixed-step list.
void QZDrag::SetMode(QZDragModeType type) {
    const bool needsBody = type == QZDragModeType::MovePhysics || type == QZDragModeType::RotatePhysics;
    if (needsBody && !HasRigidbody()) {
        Log::Error("To enable DragModePhysics, gameobject {} needs a {} component", Self()->Name(), BodyName());
        if (dragMode) return;
        type = type == QZDragModeType::MovePhysics ? QZDragModeType::MoveTransform : QZDragModeType::RotateTransform;
    }
    if (IsDragging()) StopMode();
    dragMode = QZDragMode::Create(type, *this);
    settings.dragModeType = type;
    if (IsDragging()) StartMode();
}

bool QZDrag::DidDragModeChanged() const {
    return !dragMode || dragMode->ModeType() != settings.dragModeType;
}

void QZDrag::StartDragging() {
    if (IsDragging()) return Log::Error("You are already dragging this object.");
    // Goes before the state change: in the Dragging state SetMode would first stop the old mode,
    // and there is none yet.
    if (!dragMode) SetMode(settings.dragModeType);
    dragState = DragState::Dragging;
    StartMode();
    OnDragStart.Raise(this);
    if (DragAreaController().CollidersCount() == 0 && !HasPlane())
        Log::Warning("You didn't assign any drag colliders or fallback plane to DragAreaController on {}",
                     Self()->Name());
}

void QZDrag::StopDragging() {
    if (!IsDragging()) return Log::Error("This object is not being dragged.");
    dragState = DragState::Idle;
    target.reset();
    StopMode();
    OnDragEnd.Raise(this);
}

void QZDrag::StartMode() {
    dragMode->StartDragging();
    if (dragMode->HasQZFixedUpdate()) QZDragManager::Instance()->RegisterQZFixedUpdate(this);
}

void QZDrag::StopMode() {
    dragMode->StopDragging();
    if (dragMode->HasQZFixedUpdate()) QZDragManager::Instance()->UnRegisterQZFixedUpdate(this);
}

void QZDrag::ForceStopDragging() {
    // Walks a copy, because HandleOnTouchUp removes from the list.
    for (const Ref<QZTouch>& touch : std::vector(touches)) HandleOnTouchUp(touch);
}

void QZDrag::InstantiateDragPlane() {
    const Ref<Object> plane = Object::Create(Self()->Name() + "FallBackDragPlane");
    plane->SetPosition(Self()->Position());
    DragAreaController().fallbackPlane = plane->Add<QZPlane>();
}

void QZDrag::HandleOnTouch(const QZRaycastHit& hit) {
    // A finger that has lifted would never let go.
    if (!hit.touch || hit.touch->IsOver()) return;
    if (Count(touches) >= settings.maxTouches || !AddUnique(touches, hit.touch)) return;
    QZDragManager::Instance()->RegisterQZUpdate(this);
    if (settings.keepInitialTouchScreenOffset) {
        const Ref<Camera> camera = hit.camera ? hit.camera : Camera::Main();
        // From finger to object in pixels: an object at (300, 200) touched at (310, 205) gives
        // (-10, -5). Added to later touch positions, it keeps the object from jumping under the
        // finger.
        initialOffset = Vec2(camera->WorldToScreen(Self()->Position())) - hit.touch->touchPosition;
    }
}

void QZDrag::HandleOnTouchUp(Ref<QZTouch> touch) {
    // Has to be read before the removal changes which finger is last.
    const bool wasLeading = !touches.empty() && touches.back() == touch;
    if (!RemoveFirst(touches, touch)) return;
    if (wasLeading) {
        totalDistance = 0;
        initialOffset = Vec2(0);
        if (IsDragging() && touches.empty() && settings.autoStartStop) StopDragging();
    }
    if (touches.empty()) QZDragManager::Instance()->UnRegisterQZUpdate(this);
}

void QZDrag::QZUpdate() {
    // A finger handed over during its forced end, or a synthetic one whose owner went, sends no further up.
    while (!touches.empty() && (!touches.back() || touches.back()->IsOver())) HandleOnTouchUp(touches.back());
    if (touches.empty()) return;
    if (!IsDragging()) return DragStartCheck();

    UpdateTargetPosition();
    // The physics modes report from their own step; every other held drag reports each frame, also one that
    // moves nothing (a handle that only has to be pulled).
    if (dragMode->HasQZFixedUpdate()) return;
    if (dragMode->HasQzUpdate() && Time::Delta() > 0) dragMode->Step(target);
    OnDragging.Raise(this);
}

void QZDrag::QZFixedUpdate() {
    if (Time::Delta() > 0) dragMode->Step(target);
    OnDragging.Raise(this);
}

void QZDrag::DragStartCheck() {
    // Sums the path, not the distance from the start: 0.3 cm out and 0.3 cm back pass a threshold
    // of 0.5. A threshold of 0 starts without any movement.
    totalDistance += glm::length(touches.back()->deltaPosition);
    const float threshold = settings.startDistanceThreshold;
    if (settings.autoStartStop && (threshold == 0 || QZGestureRecognizer::ScreenPixelsToCM(totalDistance) > threshold))
        StartDragging();
}

void QZDrag::UpdateTargetPosition() {
    // Looked up each time, because a pooled object outlives its scene's camera.
    const Ref<Camera> camera = settings.raycastCamera ? settings.raycastCamera : Camera::Main();
    target = DragAreaController().Raycast(camera->ScreenRay(touches.back()->touchPosition + initialOffset));
    // Puts the pivot, not the origin, on the target: for an unrotated object with pivot (0, 1, 0),
    // a target of (5, 5, 0) becomes (5, 4, 0).
    if (target && settings.customPivot.enabled) target->position -= Self()->Rotation() * settings.customPivot.pivot;
}
