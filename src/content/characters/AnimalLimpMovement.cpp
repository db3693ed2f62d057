/*
 * Turns one limb a little each late frame towards targetAngle. While nothing locks it, holds an
 * item or reaches, OnLateFrame picks that target itself from how far referenceBody moved since the
 * last frame. The lock, hold and reach methods turn nothing: they set the target and a flag that
 * Follows() reads, and the next frames ease the limb over.
 */
#include "content/characters/AnimalLimpMovement.h"

#include "core/areas/ActionAreaAttachSlot.h"

namespace {

constexpr float ReachSeconds = 0.5f;
constexpr float StrokeSeconds = 1;

} // namespace

void AnimalLimpMovement::MovementLimits::Describe(Type<MovementLimits>& type) {
    type.Required("defaultAngle", &MovementLimits::defaultAngle)
        .Required("lowerBoundAngle", &MovementLimits::lowerBoundAngle)
        .Required("upperBoundAngle", &MovementLimits::upperBoundAngle)
        .Required("moveLeftLimit", &MovementLimits::moveLeftLimit)
        .Required("moveRightLimit", &MovementLimits::moveRightLimit)
        .Required("moveUpLimit", &MovementLimits::moveUpLimit)
        .Required("moveDownLimit", &MovementLimits::moveDownLimit);
}

// The limb points opposite to the motion: a body moving straight up, delta (0, 1), gives -90,
// which Repeat makes 270, so the limb hangs down. Outside the free range one of the four limits
// applies; an exact diagonal counts as vertical.
float AnimalLimpMovement::MovementLimits::TrailingAngle(Vec2 delta) const {
    const float behind = Repeat(std::atan2(-delta.y, -delta.x) * DegreesPerRadian, 360);
    if (behind >= lowerBoundAngle && behind <= upperBoundAngle) return behind;
    if (std::abs(delta.x) > std::abs(delta.y)) return delta.x < 0 ? moveLeftLimit : moveRightLimit;
    return delta.y < 0 ? moveDownLimit : moveUpLimit;
}

void AnimalLimpMovement::Describe(Type<AnimalLimpMovement>& type) {
    using Limb = AnimalLimpMovement;
    type.Base<Component>()
        .Required("referenceBody", &Limb::referenceBody)
        .Optional("attachSlot", &Limb::attachSlot)
        .Required("dragLimits", &Limb::dragLimits)
        .Optional("moveSpeedFactor", &Limb::moveSpeedFactor)
        .Optional("lockedSitRotation", &Limb::lockedSitRotation)
        .Optional("lockedSleepRotation", &Limb::lockedSleepRotation)
        .Optional("lockedReachItemRotation", &Limb::lockedReachItemRotation)
        .Optional("swimRotation", &Limb::swimRotation)
        .Optional("startDelay", &Limb::startDelay)
        .Optional("moveSensitivity", &Limb::moveSensitivity)
        .Optional("sensitivity", &Limb::sensitivity);
}

void AnimalLimpMovement::Initialize() {
    if (attachSlot) attachSlot->OnItemHoveringInArea.Bind(this, &AnimalLimpMovement::ReachItem);
}

// Without a last position the next frame sees no motion, so a move made while inactive does not
// swing the limb.
void AnimalLimpMovement::OnDeactivated() {
    lastPos.reset();
    rest.reset();
}

void AnimalLimpMovement::Unlock() {
    moveTweener.Kill();
    locked = false;
}

// The swimming tween also writes targetAngle, so it has to end before a new target is set.
void AnimalLimpMovement::LockAt(float angle) {
    moveTweener.Kill();
    targetAngle = angle;
    locked = true;
}

void AnimalLimpMovement::LockIfAuthored(float angle) {
    if (angle != NoAngle) LockAt(angle);
}

void AnimalLimpMovement::LockToSwim() {
    const float rest = dragLimits.defaultAngle;
    LockAt(rest);
    // Goes the short way round: from 350 to 10 the stroke ends at 370, not 340 degrees back.
    const float stroke = rest + DeltaAngle(rest, swimRotation);
    moveTweener = Tweens::Value(this, rest, stroke, StrokeSeconds, [this](float angle) { targetAngle = angle; })
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::Endless, LoopType::Yoyo)
                      .SetDelay(startDelay);
}

void AnimalLimpMovement::ReachItem() {
    if (locked || lockedReachItemRotation == NoAngle) return;
    targetAngle = lockedReachItemRotation;
    reachingToItem = true;
    // Hovering again starts the half second anew.
    stopReaching.Cancel();
    stopReaching = CallAfter(ReachSeconds, {this, &AnimalLimpMovement::StopReaching});
}

void AnimalLimpMovement::LockToHold() {
    targetAngle = lockedReachItemRotation;
    holdingItem = true;
}

void AnimalLimpMovement::OnLateFrame() {
    const Vec2 position = referenceBody->Position();
    // Most limbs rest on bodies that stand still.
    if (rest == Rest{position, Self()->LocalRotation(), targetAngle, Follows()}) return;
    rest.reset();

    const float angle = Self()->LocalEuler().z;
    const Vec2 delta = position - lastPos.value_or(position);
    const bool stood = delta == Vec2(0);
    if (Follows()) {
        const float distance = glm::length(delta);
        targetAngle = distance > moveSensitivity
                          ? LerpAngle(angle, dragLimits.TrailingAngle(delta), Clamp01(distance * moveSpeedFactor))
                          : dragLimits.defaultAngle;
    }
    lastPos = position;

    // Most limbs are at rest, and leaving their pose alone spares the hand's collider an update.
    constexpr float SettledDegrees = 0.01f;
    // Eased twice when trailing: with a speed factor of 1, a move of 0.5 sets the target halfway
    // to the trailing angle, and a sensitivity of 0.2 covers a fifth of that, a tenth in all.
    if (std::abs(DeltaAngle(angle, targetAngle)) > SettledDegrees)
        Self()->SetLocalEuler({0, 0, LerpAngle(angle, targetAngle, sensitivity)});
    else if (stood)
        rest = Rest{position, Self()->LocalRotation(), targetAngle, Follows()};
}
