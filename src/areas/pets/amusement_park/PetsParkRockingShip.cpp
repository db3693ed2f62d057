/*
 * Swings a ship by easing its angle from one turning point to the next. OnFrame moves lerp from 0
 * to 1 over one half swing, and ToggleDirection then picks the next target on the other side,
 * larger while the ride runs and smaller once moveType is ToMidden. A start enters this cycle from
 * PlayFunction, and a released drag enters it from OnDragEnd with the hull's angle as the starting
 * point. While a finger holds the ship, the swing stands still.
 */
#include "areas/pets/amusement_park/PetsParkRockingShip.h"

#include "areas/pets/amusement_park/PetsParkMachineButton.h"
#include "content/props/PropSound.h"
#include "engine/timing/Time.h"

namespace {
/// World units of finger travel for the largest pull.
constexpr float PullWidth = 12;
} // namespace

void PetsParkRockingShip::Describe(Type<PetsParkRockingShip>& type) {
    type.Base<PetsParkMachine>()
        .Optional("playDuration", &PetsParkRockingShip::playDuration)
        .Required("rotateTransform", &PetsParkRockingShip::rotateTransform)
        .Optional("moveCurve", &PetsParkRockingShip::moveCurve)
        .Optional("maxRotateAngle", &PetsParkRockingShip::maxRotateAngle)
        .Optional("rotateAngleStep", &PetsParkRockingShip::rotateAngleStep)
        .Optional("rotatePeriod", &PetsParkRockingShip::rotatePeriod);
}

void PetsParkRockingShip::PlayFunction() {
    stopCountdown = playDuration;
    switch (moveType) {
    case MoveType::ToRight: moveType = MoveType::ToLeft; break;
    case MoveType::ToLeft: moveType = MoveType::ToRight; break;
    case MoveType::ToMidden:
        // From rest the first target is -10 with the default step, then 20, -30 and 40, where the
        // default maximum holds it.
        moveType = MoveType::ToRight;
        ToggleDirection();
        break;
    }
    PropSound::ScenePlayer()->Play("AmusementPark_RockingBoat_On"_sound, Self());
    canInteract = false;
}

void PetsParkRockingShip::StopFunction() {
    stopCountdown = 0;
    canInteract = true;
}

void PetsParkRockingShip::ApplyAngle(float angle) {
    rotateTransform->SetLocalEuler({0, 0, angle});
}

void PetsParkRockingShip::OnFrame() {
    PetsParkMachine::OnFrame();
    if (IsDragging()) return;
    const float delta = Time::Delta();
    if (operating) {
        if (stopCountdown > 0) stopCountdown -= delta;
        // Changes just the choice of the next target; the half swing under way still runs to its
        // end.
        if (stopCountdown <= 0) moveType = MoveType::ToMidden;
    }
    // At rest only once the stop has run: a swing whose curve reaches its end early must still report it.
    if (targetAngle == 0 && currentAngle == 0 && canInteract) return;
    // Unclamped, so a curve that goes beyond 0 to 1 can carry the hull past its target.
    currentAngle = LerpUnclamped(startAngle, targetAngle, moveCurve.Evaluate(lerp));
    ApplyAngle(currentAngle);
    // The angle is applied before this test, so the end pose at lerp 1 is shown before the ship
    // turns.
    if (lerp < 1)
        lerp = std::min(1.f, lerp + delta / rotatePeriod);
    else
        ToggleDirection();
}

// Runs at each turning point. moveType names the coming turn, so a branch sets the target and then
// stores the opposite side for the next call.
void PetsParkRockingShip::ToggleDirection() {
    PlaySwingSound();
    startAngle = currentAngle;
    switch (moveType) {
    case MoveType::ToLeft:
        targetAngle = MoveTowards(std::abs(targetAngle), maxRotateAngle, rotateAngleStep);
        moveType = MoveType::ToRight;
        break;
    case MoveType::ToRight:
        targetAngle = -MoveTowards(std::abs(targetAngle), maxRotateAngle, rotateAngleStep);
        moveType = MoveType::ToLeft;
        break;
    case MoveType::ToMidden:
        // The target was already 0, so the last half swing has just ended at the middle. Dying
        // down from 40 in steps of 10 gives -30, 20, -10 and 0, and the call after that lands
        // here.
        if (targetAngle == 0) {
            ToggleOperation(false);
            currentAngle = startAngle = 0;
            ApplyAngle(0);
        }
        targetAngle = -MoveTowards(targetAngle, 0, rotateAngleStep);
        break;
    }
    lerp = 0;
}

void PetsParkRockingShip::PlaySwingSound() {
    const auto player = PropSound::ScenePlayer();
    const int id = currentAngle > 0 ? player->Play("AmusementPark_RockingBoat_Running_01"_sound, Self())
                                    : player->Play("AmusementPark_RockingBoat_Running_02"_sound, Self());
    // Volume follows the height of the turn, so 20 of 40 degrees plays at half. The test for zero
    // avoids a division by zero.
    if (id != SoundPlayer::NoSound && maxRotateAngle != 0)
        player->SetVolume(id, std::abs(currentAngle) / maxRotateAngle, true);
}

void PetsParkRockingShip::OnDragStart() {
    startDragPosition = GetFingerPosition();
    // The hull creaks as a hand takes hold of it.
    PropSound::ScenePlayer()->Play("AmusementPark_RockingBoat_Pull"_sound, Self());
}

void PetsParkRockingShip::OnDragging() {
    // Half of PullWidth, 6 units to the right, gives a pull of 0.5 and 20 degrees at the default
    // maximum.
    const float pull = std::clamp((GetFingerPosition().x - startDragPosition.x) / PullWidth, -1.f, 1.f);
    ApplyAngle(pull * maxRotateAngle);
}

void PetsParkRockingShip::OnDragEnd() {
    float angle = rotateTransform->LocalEuler().z;
    // Brings the angle into the signed range the swing uses: 340 becomes -20.
    if (angle > 180) angle -= 360;
    // A target of exactly 0 can read as a finished swing in ToggleDirection, so an unmoved hull
    // gets a tiny angle instead.
    if (angle == 0) angle = 0.1f;
    currentAngle = targetAngle = angle;
    if (button) button->ToggleEnable(false);
    TogglePetsHappy(true);
    ToggleDirection();
    PropSound::ScenePlayer()->Play("AmusementPark_RockingBoat_On"_sound, Self());
    canInteract = false;
}
