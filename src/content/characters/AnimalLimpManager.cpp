#include "content/characters/AnimalLimpManager.h"

#include "content/characters/AnimalLimpMovement.h"
#include "content/items/effects/EffectController.h"

namespace {

constexpr Vec3 HeadPosition(0, 3.05f, 0);

} // namespace

void AnimalLimpManager::Describe(Type<AnimalLimpManager>& type) {
    using Manager = AnimalLimpManager;
    type.Base<Component>()
        .Optional("limps", &Manager::limps)
        .Required("leftArm", &Manager::leftArm)
        .Required("rightArm", &Manager::rightArm)
        .Required("bodyTransform", &Manager::bodyTransform)
        .Required("torsoTransform", &Manager::torsoTransform)
        .Required("headTransform", &Manager::headTransform)
        .Required("sleepParticleLeft", &Manager::sleepParticleLeft)
        .Required("sleepParticleRight", &Manager::sleepParticleRight)
        .Required("sleepParticleStand", &Manager::sleepParticleStand)
        .Optional("sleepTweenDuration", &Manager::sleepTweenDuration)
        .Optional("childBodyScale", &Manager::childBodyScale)
        .Optional("normalBodyScale", &Manager::normalBodyScale);
}

void AnimalLimpManager::OnLoaded() {
    if (limps.empty()) limps = GetAllInChildren<AnimalLimpMovement>(Inactive::Include);
}

void AnimalLimpManager::Initialize() {
    for (const auto& limb : limps) limb->Initialize();
}

void AnimalLimpManager::Reset() {
    SetPose(AnimalPose::Normal);
    RotateToNormal();
}

void AnimalLimpManager::SetPose(AnimalPose pose, float angle) {
    if (pose == currentPose) return;
    currentPose = pose;
    const auto eachLimb = [this](void (AnimalLimpMovement::*lock)()) {
        for (const auto& limb : limps) (*limb.*lock)();
    };
    switch (pose) {
    case AnimalPose::Sit: return eachLimb(&AnimalLimpMovement::LockToSit);
    case AnimalPose::Sleep: return eachLimb(&AnimalLimpMovement::LockToSleep);
    case AnimalPose::Stand: return eachLimb(&AnimalLimpMovement::LockToStand);
    case AnimalPose::Swim: return eachLimb(&AnimalLimpMovement::LockToSwim);
    case AnimalPose::LockedNormal: return eachLimb(&AnimalLimpMovement::LockToNormal);
    case AnimalPose::SwimmingRing: return eachLimb(&AnimalLimpMovement::LockToSwimRing);
    case AnimalPose::LeftArmLocked: return leftArm->LockToAngle(angle);
    case AnimalPose::RightArmLocked: return rightArm->LockToAngle(angle);
    default: return eachLimb(&AnimalLimpMovement::Unlock);
    }
}

Tween AnimalLimpManager::TurnBody(float degrees) {
    bodyTween.Kill();
    bodyTween = Tweens::Rotate(bodyTransform, {0, 0, degrees}, sleepTweenDuration, Turn::Shortest, Space::Local);
    return bodyTween;
}

void AnimalLimpManager::RotateToSleep(AnimalSleepDirection direction) {
    TurnBody(direction == AnimalSleepDirection::Left ? 90 : -90).OnComplete({this, [this, direction] {
                                                                                 PlayAnimalSleepParticle(direction);
                                                                             }});
}

void AnimalLimpManager::RotateToNormal() {
    StopParticle();
    TurnBody(0).OnComplete({this, [this] { OnRotatedToNormal.Raise(); }});
}

void AnimalLimpManager::PlayAnimalSleepParticle(AnimalSleepDirection direction) {
    // An effect is named after the side of the body that is uppermost.
    if (direction == AnimalSleepDirection::Right)
        sleepParticleLeft->Play();
    else if (direction == AnimalSleepDirection::Left)
        sleepParticleRight->Play();
    else if (!sleepParticleStand->IsPlaying())
        sleepParticleStand->Play();
}

void AnimalLimpManager::StopParticle() {
    for (const auto& effect : {sleepParticleLeft, sleepParticleRight, sleepParticleStand}) effect->Stop();
}

void AnimalLimpManager::SetSize(bool child) {
    isChild = child;
    headTransform->SetLocalPosition(HeadPosition);
    bodyTransform->SetLocalScale(child ? childBodyScale : normalBodyScale);
}

void AnimalLimpManager::SetHandsMoveSensitivity(float sensitivity) {
    for (const auto& arm : {leftArm, rightArm}) arm->SetMoveSensitivity(sensitivity);
}
