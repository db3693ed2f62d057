#include "content/characters/AnimalLimpManager.h"

#include "content/characters/AnimalLimpMovement.h"
#include "content/items/effects/EffectController.h"
#include "engine/drawing/ParticleSystem.h"

namespace {

constexpr Vec3 HeadPosition(0, 3.05f, 0);
/// Between the crown and the head end, and between the feet and the foot end, in world units.
constexpr float LyingRoom = 0.25f;

bool IsBodyPart(const Renderer& renderer) {
    return !dynamic_cast<const ParticleSystem*>(&renderer);
}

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

Tween AnimalLimpManager::TurnBody(float degrees, float scale, float headShift) {
    bodyTween.Kill();
    const Vec3 head = HeadPosition + Vec3(headShift, 0, 0);
    bodyTween =
        Tweens::Sequence(this)
            .Join(Tweens::Rotate(bodyTransform, {0, 0, degrees}, sleepTweenDuration, Turn::Shortest, Space::Local))
            .Join(Tweens::Scale(bodyTransform, scale, sleepTweenDuration))
            .Join(Tweens::Move(headTransform, head, sleepTweenDuration, Space::Local));
    return bodyTween;
}

AnimalLimpManager::Lying AnimalLimpManager::SleepingBoxes() const {
    // The limbs are measured as they will lie, not as they trail behind the finger now, and the head where it sits
    // on the neck.
    Lying boxes{.torso = Rect{}.Including(Vec2(0, HeadPosition.y)),
                .limbs = Rect{}.Including(Vec2(0)),
                .head = Rect{}.Including(Vec2(HeadPosition))};
    const auto add = [](Rect& box, std::optional<Rect> part) {
        if (part) box = box.Including(*part);
    };
    for (const Ref<Object>& part : bodyTransform->Children()) {
        if (part == headTransform) {
            if (const auto head = DrawnBounds(*part, part.Get(), IsBodyPart))
                add(boxes.head, Rect{head->min + Vec2(HeadPosition), head->max + Vec2(HeadPosition)});
        } else if (const auto limb = part->Get<AnimalLimpMovement>()) {
            const auto limbBox = DrawnBounds(*part, part.Get(), IsBodyPart);
            if (limbBox)
                add(boxes.limbs, Placement::At(Vec2(part->LocalPosition()), 1, limb->SleepAngle()).Enclose(*limbBox));
        } else {
            add(boxes.torso, DrawnBounds(*part, bodyTransform.Get(), IsBodyPart));
        }
    }
    return boxes;
}

LyingLayout AnimalLimpManager::LayOn(AnimalSleepDirection direction, float length) const {
    const Lying boxes = SleepingBoxes();
    // Turned a quarter towards the head's side, its left side (head on the left) or its right side lies lowest. The
    // back of the torso rests on the mattress, and the head slides across the neck to rest on the pillow beside it;
    // the arms lie alongside.
    const bool isRight = direction == AnimalSleepDirection::Right;
    const float headShift = isRight ? boxes.torso.max.x - boxes.head.max.x : boxes.torso.min.x - boxes.head.min.x;
    const Rect upright = boxes.torso.Including(boxes.limbs)
                             .Including(Rect{boxes.head.min + Vec2(headShift, 0), boxes.head.max + Vec2(headShift, 0)});
    const float standing = StandingScale();
    const float tall = upright.max.y * standing;
    const float fit = std::clamp((length - 2 * LyingRoom) / std::max(tall, 0.01f), 0.1f, 1.f);
    const float scale = standing * fit;
    const float side = isRight ? -1.f : 1.f;
    const float back = isRight ? -boxes.torso.max.x : boxes.torso.min.x;
    return {.offset = {side * (LyingRoom + upright.max.y * scale - length / 2), -back * scale},
            .fit = fit,
            .headShift = headShift};
}

void AnimalLimpManager::RotateToSleep(AnimalSleepDirection direction, const LyingLayout& layout) {
    TurnBody(direction == AnimalSleepDirection::Left ? 90 : -90, StandingScale() * layout.fit, layout.headShift)
        .OnComplete({this, [this, direction] { PlayAnimalSleepParticle(direction); }});
}

void AnimalLimpManager::RotateToNormal() {
    StopParticle();
    TurnBody(0, StandingScale(), 0).OnComplete({this, [this] { OnRotatedToNormal.Raise(); }});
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
    bodyTransform->SetLocalScale(StandingScale());
}

void AnimalLimpManager::SetHandsMoveSensitivity(float sensitivity) {
    for (const auto& arm : {leftArm, rightArm}) arm->SetMoveSensitivity(sensitivity);
}
