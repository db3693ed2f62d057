#include "areas/pets/first_aid/FirstAidCenterAstralLampRotatingController.h"

#include "areas/pets/first_aid/FirstAidCenterAstralLampAngles.h"
#include "areas/pets/first_aid/FirstAidCenterDraggableTarget.h"
#include "core/scenes/touch/ObjectTappable.h"

namespace {

/// Further off the finger than this, the swivel creaks as it turns.
constexpr float CreakAngle = 10;

} // namespace

void FirstAidCenterAstralLampRotatingController::Describe(Type<FirstAidCenterAstralLampRotatingController>& type) {
    type.Base<Component>()
        .Required("rotateRoot", &FirstAidCenterAstralLampRotatingController::rotateRoot)
        .Required("draggableTarget", &FirstAidCenterAstralLampRotatingController::draggableTarget)
        .Derived("tappable", &FirstAidCenterAstralLampRotatingController::tappable)
        .Optional("maxAngle", &FirstAidCenterAstralLampRotatingController::maxAngle)
        .Optional("speed", &FirstAidCenterAstralLampRotatingController::speed);
}

void FirstAidCenterAstralLampRotatingController::Initialize() {
    draggableTarget->OnItemDragging.Bind(this, &FirstAidCenterAstralLampRotatingController::OnTargetDraging);
    tappable->TouchAction.Bind(this, &FirstAidCenterAstralLampRotatingController::OnTouch);
    tappable->TouchUpAction.Bind(this, &FirstAidCenterAstralLampRotatingController::OnRelease);
}

void FirstAidCenterAstralLampRotatingController::OnTouch(const QZRaycastHit& hit) {
    if (draggableTarget->IsDragging() || !hit.touch) return;
    fingerID = hit.touch->fingerId;
    draggableTarget->TakeOver(hit);
}

void FirstAidCenterAstralLampRotatingController::OnRelease(Ref<QZTouch> touch) {
    if (!touch || touch->fingerId != fingerID) return;
    fingerID = -1;
    creakSound.Stop();
}

void FirstAidCenterAstralLampRotatingController::OnTargetDraging(Ref<Object> target) {
    UpdateLightAngle(target->Position());
}

void FirstAidCenterAstralLampRotatingController::UpdateLightAngle(Vec3 position) {
    const Vec2 pivot = rotateRoot->Position();
    if (std::abs(AstralLampAngles::SignedAngle(position, pivot)) > maxAngle) return;
    float current = rotateRoot->Euler().z;
    if (current > 180) current -= 360;
    const float wanted = AstralLampAngles::SignedAngle(position, pivot);
    if (std::abs(current - wanted) > CreakAngle) {
        if (!creakSound.IsPlaying()) creakSound.Play("FirstAidCenter_AstralLamp_Arm_02"_sound, Self());
    }
    const float step = std::min(speed * Time::Delta(), 1.f);
    rotateRoot->SetEuler({0, 0, current + (wanted - current) * step});
}
