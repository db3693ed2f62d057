#include "content/characters/AnimalLimpManager.h"

#include "content/characters/AnimalLimpMovement.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/ActionArea.h"
#include "engine/drawing/ColorFill.h"
#include "engine/drawing/DrawnPixels.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/Renderer.h"

namespace {

constexpr Vec3 HeadPosition(0, 3.05f, 0);
/// Between the crown and the head end, and between the feet and the foot end, in world units.
constexpr float LyingRoom = 0.25f;
/// How far in degrees a head lying flat turns back on its neck towards upright: tilted on the pillow, a face reads
/// as a face where one turned over with the body reads as a blob.
constexpr float HeadLift = 55;
/// Whatever is below the top that it lies on, and not below a tucked tail.
constexpr float Everything = 1e5f;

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
        .Optional("torsoCloth", &Manager::torsoCloth)
        .Optional("bareBody", &Manager::bareBody)
        .Optional("cover", &Manager::cover)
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

void AnimalLimpManager::OnLateFrame() {
    // A tail that sticks out of the side it lies on would hang over the front of the bed.
    if (!lyingHeight || !bareBody) return;
    const float top = Self()->Position().y - *lyingHeight;
    bareBody->SetWorldClip(Rect{{-Everything, top}, {Everything, Everything}});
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

Tween AnimalLimpManager::TurnBody(float degrees, float scale, float headShift, float headTurn) {
    bodyTween.Kill();
    const Vec3 head = HeadPosition + Vec3(headShift, 0, 0);
    bodyTween =
        Tweens::Sequence(this)
            .Join(Tweens::Rotate(bodyTransform, {0, 0, degrees}, sleepTweenDuration, Turn::Shortest, Space::Local))
            .Join(Tweens::Scale(bodyTransform, scale, sleepTweenDuration))
            .Join(Tweens::Move(headTransform, head, sleepTweenDuration, Space::Local))
            .Join(Tweens::Rotate(headTransform, {0, 0, headTurn}, sleepTweenDuration, Turn::Shortest, Space::Local));
    return bodyTween;
}

AnimalLimpManager::Lying AnimalLimpManager::SleepingBoxes(float headTurn) const {
    // The limbs are measured as they will lie, not as they trail behind the finger now, and the head where it sits
    // on the neck.
    Lying boxes{.torso = Rect{}.Including(Vec2(0, HeadPosition.y)),
                .limbs = Rect{}.Including(Vec2(0)),
                .head = Rect{}.Including(Vec2(HeadPosition))};
    const auto add = [](Rect& box, std::optional<Rect> part, const Placement& placement = {}) {
        if (part) box = box.Including(placement.Enclose(*part));
    };
    const auto placed = [](std::vector<Vec2>& into, const std::vector<Vec2>& outline, const Placement& placement) {
        for (const Vec2& corner : outline) into.push_back(placement.Apply(corner));
    };
    for (const Ref<Object>& part : bodyTransform->Children()) {
        if (part == headTransform) {
            const Placement onNeck = Placement::At(Vec2(HeadPosition), 1, headTurn);
            // Each picture's box turned on its own, as a tilted head is drawn, not the box round them all.
            for (const Ref<Renderer>& picture : part->GetAllInChildren<Renderer>())
                add(boxes.head,
                    DrawnBounds(
                        *part, part.Get(),
                        [&](const Renderer& renderer) { return &renderer == picture.Get() && IsBodyPart(renderer); }),
                    onNeck);
            placed(boxes.crown, DrawnOutlines(*part, part.Get(), IsBodyPart), onNeck);
        } else if (const auto limb = part->Get<AnimalLimpMovement>()) {
            const Placement lying = Placement::At(Vec2(part->LocalPosition()), 1, limb->SleepAngle());
            add(boxes.limbs, DrawnBounds(*part, part.Get(), IsBodyPart), lying);
        } else {
            add(boxes.torso, DrawnBounds(*part, bodyTransform.Get(), IsBodyPart));
        }
    }
    // The torso rests on its clothes, or on the bare body where it wears none.
    boxes.sides = boxes.torso;
    if (const auto clothes = torsoCloth ? DrawnBounds(*torsoCloth, bodyTransform.Get(), IsBodyPart) : std::nullopt)
        boxes.sides = *clothes;
    return boxes;
}

std::optional<Rect> AnimalLimpManager::CoveredBounds() const {
    std::optional<Rect> covered;
    for (const Ref<Object>& part : bodyTransform->Children()) {
        const auto limb = part->Get<AnimalLimpMovement>();
        if (part == headTransform || (limb && IsArm(limb))) continue;
        if (const auto drawn = DrawnBounds(*part, nullptr, IsBodyPart))
            covered = covered ? covered->Including(*drawn) : *drawn;
    }
    return covered;
}

LyingLayout AnimalLimpManager::LayOn(AnimalSleepDirection direction, float length,
                                     std::optional<float> headroom) const {
    const bool isRight = direction == AnimalSleepDirection::Right;
    const float side = isRight ? -1.f : 1.f;
    const float headTurn = -side * HeadLift;
    const Lying boxes = SleepingBoxes(headTurn);
    // Turned a quarter towards the head's side, its left side (head on the left) or its right side lies lowest. The
    // back of the torso rests on the mattress, and the head slides across the neck to rest on the pillow beside it;
    // the arms lie alongside.
    // By what the head draws: a tilted head's box reaches below its cheek.
    float headLow = boxes.head.min.x, headHigh = boxes.head.max.x;
    if (!boxes.crown.empty()) {
        const auto [least, most] = std::ranges::minmax(boxes.crown, {}, &Vec2::x);
        headLow = least.x;
        headHigh = most.x;
    }
    const float headShift = isRight ? boxes.sides.max.x - headHigh : boxes.sides.min.x - headLow;
    const float standing = StandingScale();
    const Rect upright = boxes.torso.Including(boxes.limbs)
                             .Including(Rect{boxes.head.min + Vec2(headShift, 0), boxes.head.max + Vec2(headShift, 0)});
    const float tall = upright.max.y * standing;
    const float back = isRight ? -boxes.sides.max.x : boxes.sides.min.x;
    // Across the body, from its back on the mattress up to the highest of it as it lies.
    const float high = (isRight ? -back - upright.min.x : upright.max.x - back) * standing;
    float fit = std::clamp((length - 2 * LyingRoom) / std::max(tall, 0.01f), 0.1f, 1.f);
    if (headroom) fit = std::clamp(std::min(fit, *headroom / std::max(high, 0.01f)), 0.1f, 1.f);
    const float scale = standing * fit;
    return {.offset = {side * (LyingRoom + upright.max.y * scale - length / 2), -back * scale},
            .fit = fit,
            .headShift = headShift,
            .headTurn = headTurn};
}

LyingLayout AnimalLimpManager::LayIn(const ActionArea& bed) const {
    return LayOn(bed.SleepDirection(), bed.LyingLength(), bed.LyingHeadroom());
}

void AnimalLimpManager::RotateToSleep(AnimalSleepDirection direction, const LyingLayout& layout) {
    const float side = direction == AnimalSleepDirection::Left ? 1.f : -1.f;
    for (const auto& limb : limps)
        if (!IsArm(limb)) limb->LockToSleep();
    for (const Ref<AnimalLimpMovement>& limb : {leftArm, rightArm}) limb->LockToSleep();
    lyingHeight = layout.offset.y;
    TurnBody(side * 90, StandingScale() * layout.fit, layout.headShift, layout.headTurn)
        .OnComplete({this, [this, direction] { PlayAnimalSleepParticle(direction); }});
}

void AnimalLimpManager::RotateToNormal() {
    StopParticle();
    lyingHeight.reset();
    if (bareBody) bareBody->SetWorldClip(std::nullopt);
    if (cover) cover->SetVisible(false);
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
