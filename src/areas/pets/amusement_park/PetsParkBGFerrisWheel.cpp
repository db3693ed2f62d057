/*
 * Turns the wheel by frame time and then sets its cabins level.
 */
#include "areas/pets/amusement_park/PetsParkBGFerrisWheel.h"

#include "engine/timing/Time.h"

namespace {
// A full turn takes 36 seconds.
constexpr float DegreesPerSecond = 10;
} // namespace

void PetsParkBGFerrisWheel::Describe(Type<PetsParkBGFerrisWheel>& type) {
    type.Base<Component>()
        .Required("rotateTransform", &PetsParkBGFerrisWheel::rotateTransform)
        .Optional("cabins", &PetsParkBGFerrisWheel::cabins);
}

void PetsParkBGFerrisWheel::OnFrame() {
    rotateTransform->Rotate({0, 0, DegreesPerSecond * Time::Delta()});
    // Sets the world angle after the wheel has moved, which cancels the turn a cabin would inherit
    // from it.
    for (const Ref<Object>& cabin : cabins) cabin->SetEuler(Vec3(0));
}
