/*
 * Turns rotateRoot toward the finger by a fraction of the remaining angle at each call, so it
 * slows as it gets near. A finger more than maxAngle to either side leaves the lamp as it is.
 */
#include "areas/pets/first_aid/FirstAidCenterAstralLampRotatingController.h"

#include "areas/pets/first_aid/FirstAidCenterAstralLampAngles.h"

namespace {

/// Further off the finger than this, the swivel creaks as it turns.
constexpr float CreakAngle = 10;

} // namespace

void FirstAidCenterAstralLampRotatingController::Describe(Type<FirstAidCenterAstralLampRotatingController>& type) {
    type.Base<FirstAidCenterAstralLamp>();
}

void FirstAidCenterAstralLampRotatingController::UpdateLightAngle(Vec3 position) {
    const Vec2 pivot = rotateRoot->Position();
    if (std::abs(AstralLampAngles::SignedAngle(position, pivot)) > maxAngle) return;
    float current = rotateRoot->Euler().z;
    // Brings the angle into the signed range of SignedAngle: 350 becomes -10, so a wanted 20 is 30
    // degrees away, not 330.
    if (current > 180) current -= 360;
    const float wanted = AstralLampAngles::SignedAngle(position, pivot);
    if (std::abs(current - wanted) > CreakAngle) {
        if (!creakSound.IsPlaying()) creakSound.Play("FirstAidCenter_AstralLamp_Arm_02"_sound, Self());
    }
    // The cap at 1 keeps a long frame from carrying the lamp past the finger.
    const float step = std::min(speed * Time::Delta(), 1.f);
    rotateRoot->SetEuler({0, 0, current + (wanted - current) * step});
}
