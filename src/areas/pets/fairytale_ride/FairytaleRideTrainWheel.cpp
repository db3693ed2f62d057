/*
 * Turns a wheel by the speed it was last given, for as long as its x position really changes.
 * SetWheelSpeed sets it going, and the first frame without movement stops it.
 */
#include "areas/pets/fairytale_ride/FairytaleRideTrainWheel.h"

namespace {

constexpr float StillWithin = 0.0001f;

} // namespace

void FairytaleRideTrainWheel::Describe(Type<FairytaleRideTrainWheel>& type) {
    type.Base<Component>().Optional("rotateDirection", &FairytaleRideTrainWheel::rotateDirection);
}

void FairytaleRideTrainWheel::SetWheelSpeed(float speed) {
    currentSpeed = speed;
    // A low speed does not stop a turning wheel; only standing still does.
    if (std::abs(speed) > 1) canMove = true;
}

void FairytaleRideTrainWheel::OnFrame() {
    if (!canMove) {
        // Kept current at rest, so the first moving frame is not compared with an old place.
        lastPositionX = Self()->Position().x;
        return;
    }
    const float x = Self()->Position().x;
    float turn = 0;
    if (x < lastPositionX - StillWithin)
        turn = currentSpeed;
    else if (x > lastPositionX + StillWithin)
        turn = -currentSpeed;
    else
        canMove = false;
    if (turn != 0) {
        Vec3 euler = Self()->LocalEuler();
        euler += rotateDirection * turn;
        Self()->SetLocalEuler(euler);
    }
    lastPositionX = x;
}
