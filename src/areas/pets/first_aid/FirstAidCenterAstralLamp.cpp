/*
 * Links a touch on the lamp to a separate drag target and passes the target's position to Steer at
 * each drag event. Steer is empty here, so the turning is left to derived lamps. One finger steers
 * at a time, and its id decides which release counts.
 */
#include "areas/pets/first_aid/FirstAidCenterAstralLamp.h"

#include "areas/pets/first_aid/FirstAidCenterDraggableTarget.h"
#include "core/scenes/touch/ObjectTappable.h"

void FirstAidCenterAstralLamp::Describe(Type<FirstAidCenterAstralLamp>& type) {
    type.Base<Component>()
        .Required("rotateRoot", &FirstAidCenterAstralLamp::rotateRoot)
        .Required("draggableTarget", &FirstAidCenterAstralLamp::draggableTarget)
        .Derived("tappable", &FirstAidCenterAstralLamp::tappable)
        .Optional("maxAngle", &FirstAidCenterAstralLamp::maxAngle)
        .Optional("speed", &FirstAidCenterAstralLamp::speed);
}

void FirstAidCenterAstralLamp::Initialize() {
    draggableTarget->OnItemDragging.Bind(this, &FirstAidCenterAstralLamp::OnTargetDraging);
    tappable->TouchAction.Bind(this, &FirstAidCenterAstralLamp::OnTouch);
    tappable->TouchUpAction.Bind(this, &FirstAidCenterAstralLamp::OnRelease);
}

void FirstAidCenterAstralLamp::OnTouch(const QZRaycastHit& hit) {
    if (draggableTarget->IsDragging() || !hit.touch) return;
    fingerID = hit.touch->fingerId;
    // The target is moved before TakeOver, so that the drag begins from the finger's place.
    if (StartsAtTheFinger()) draggableTarget->Self()->SetPosition(Vec2(hit.worldPosition));
    draggableTarget->TakeOver(hit);
}

void FirstAidCenterAstralLamp::OnRelease(Ref<QZTouch> touch) {
    // Another finger lifting from the lamp must not end the steering or silence the creak.
    if (!touch || touch->fingerId != fingerID) return;
    fingerID = -1;
    creakSound.Stop();
}

void FirstAidCenterAstralLamp::OnTargetDraging(Ref<Object> target) {
    Steer(target->Position());
}
