/*
 * Turns the object by the angle a finger travels round its pivot. A touch on `receiver` claims one
 * finger and records the starting angle, each frame adds the finger's latest step, and the lift
 * releases the claim.
 */
#include "areas/pets/amusement_park/PetsParkDragReference.h"

#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "engine/drawing/Camera.h"

void PetsParkDragReference::Describe(Type<PetsParkDragReference>& type) {
    type.Base<Component>().Required("receiver", &PetsParkDragReference::receiver);
}

void PetsParkDragReference::OnFirstFrame() {
    receiver->OnTouch.Bind({this, &PetsParkDragReference::HandleOnTouch});
}

float PetsParkDragReference::FingerAngle(Vec2 screenPosition) const {
    const Ref<Camera> camera = dragCamera ? dragCamera : Camera::Main();
    if (!camera) return 0;
    const Vec2 offset = camera->ScreenToWorld(screenPosition) - Vec2(Self()->Position());
    // Within 0.01 of the pivot the direction is unsteady, so the last angle is kept and the object
    // holds still.
    return glm::length(offset) > 0.01f ? std::atan2(offset.y, offset.x) * DegreesPerRadian : lastFingerAngle;
}

void PetsParkDragReference::HandleOnTouch(const QZRaycastHit& hit) {
    // A second finger is ignored until the first has lifted.
    if (fingerId || !hit.touch) return;
    fingerId = hit.touch->fingerId;
    dragCamera = hit.camera;
    startFingerAngle = lastFingerAngle = FingerAngle(hit.touch->touchPosition);
    startAngle = Self()->LocalEuler().z;
    turned = 0;
    QZInput::Instance()->OnTouchUp.Bind({this, &PetsParkDragReference::HandleOnTouchUp});
}

void PetsParkDragReference::OnFrame() {
    if (!fingerId) return;
    const auto touch = QZInput::GetTouch(*fingerId);
    if (!touch || touch->IsOver()) return;
    const float angle = FingerAngle(touch->touchPosition);
    // The short way round matters where the angle wraps: from 170 to -170 adds 20, not -340.
    // Summing such steps lets `turned` grow past a full circle.
    turned += DeltaAngle(lastFingerAngle, angle);
    lastFingerAngle = angle;
    Self()->SetLocalEuler({0, 0, startAngle + turned});
}

void PetsParkDragReference::HandleOnTouchUp(Ref<QZTouch> touch) {
    // The event reports other fingers too, and their lifting must not end this turn.
    if (!fingerId || touch->fingerId != *fingerId) return;
    QZInput::Instance()->OnTouchUp.Remove({this, &PetsParkDragReference::HandleOnTouchUp});
    fingerId.reset();
}

void PetsParkDragReference::OnDestroyed() {
    if (const auto input = QZInput::Instance())
        input->OnTouchUp.Remove({this, &PetsParkDragReference::HandleOnTouchUp});
}
