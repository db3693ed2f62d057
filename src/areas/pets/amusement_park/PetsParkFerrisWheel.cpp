/*
 * Runs the wheel in two ways, as a timed ride and as a spin by hand. The ride sets a target speed
 * that `OnFrame` approaches, and stopping sets that target to zero so the wheel coasts to rest. By
 * hand, the wheel follows `dragReference`, and on release the drag's average speed becomes the
 * current speed, which coasts down the same way. `operating` shuts out the drag handlers, so the
 * two never steer the wheel together.
 */
#include "areas/pets/amusement_park/PetsParkFerrisWheel.h"

#include "areas/pets/amusement_park/PetsParkMachineSeat.h"
#include "content/props/PropSound.h"
#include "engine/timing/Time.h"

void PetsParkFerrisWheel::Describe(Type<PetsParkFerrisWheel>& type) {
    type.Base<PetsParkMachine>()
        .Required("rotateTransform", &PetsParkFerrisWheel::rotateTransform)
        .Required("dragReference", &PetsParkFerrisWheel::dragReference)
        .Optional("playDuration", &PetsParkFerrisWheel::playDuration)
        .Optional("rotateSpeed", &PetsParkFerrisWheel::rotateSpeed)
        .Optional("rotateAcceleration", &PetsParkFerrisWheel::rotateAcceleration);
}

// From 350 to 10 this gives 20, and from 10 to 350 it gives -20.
float PetsParkFerrisWheel::AngleStep(float from, float to) {
    return DeltaAngle(from, to);
}

void PetsParkFerrisWheel::Initialize() {
    PetsParkMachine::Initialize();
    dragSpeed = DataStatistics(5);
}

void PetsParkFerrisWheel::PlayFunction() {
    ToggleSpinSound(false);
    stopCountdown = playDuration;
    targetRotateSpeed = rotateSpeed;
    const auto player = PropSound::ScenePlayer();
    player->Play("AmusementPark_FerrisWheel_On"_sound, Self());
    // A running sound that still plays is kept, so restarting the ride does not double it.
    if (soundId == SoundPlayer::NoSound || !player->IsSoundPlaying(soundId))
        soundId = player->Play("AmusementPark_FerrisWheel_Running"_sound, Self());
}

void PetsParkFerrisWheel::StopFunction() {
    stopCountdown = 0;
    targetRotateSpeed = 0;
    if (soundId != SoundPlayer::NoSound) {
        PropSound::ScenePlayer()->Stop(soundId);
        soundId = SoundPlayer::NoSound;
    }
}

void PetsParkFerrisWheel::OnFrame() {
    PetsParkMachine::OnFrame();
    const float delta = Time::Delta();
    if (operating) {
        if (stopCountdown > 0) stopCountdown -= delta;
        // Checked after the subtraction, so the ride ends in the very frame its time runs out; a
        // duration of zero ends it on the first frame.
        if (stopCountdown <= 0) ToggleOperation(false);
    }
    if (targetRotateSpeed == 0 && currentRotateSpeed == 0) {
        // A held wheel has zero speed as well, so the drag is what keeps the spin sound going
        // here.
        if (!IsDragging()) ToggleSpinSound(false);
        return;
    }
    currentRotateSpeed = MoveTowards(currentRotateSpeed, targetRotateSpeed, rotateAcceleration * delta);
    Rotate();
}

void PetsParkFerrisWheel::ToggleSpinSound(bool on) {
    const auto player = PropSound::ScenePlayer();
    const bool playing = spinSoundId != SoundPlayer::NoSound && player->IsSoundPlaying(spinSoundId);
    if (on && !playing) spinSoundId = player->Play("AmusementPark_FerrisWheel_Spin"_sound, Self());
    if (!on && playing) player->Stop(spinSoundId);
    // Forgets the id even if the sound ended by itself, so a stale one is not asked about again.
    if (!on) spinSoundId = SoundPlayer::NoSound;
}

void PetsParkFerrisWheel::Rotate() {
    rotateTransform->Rotate({0, 0, currentRotateSpeed * Time::Delta()});
    for (const Ref<PetsParkMachineSeat>& seat : seats) seat->ResetRotation();
}

void PetsParkFerrisWheel::OnDragStart() {
    if (operating) return;
    // Keeps the wheel from jumping when grabbed. With the wheel at 30 and the reference at 10 the
    // offset is 20; once the reference reaches 15, the wheel is led to 35, a step of 5.
    dragOffset = rotateTransform->LocalEuler() - dragReference->LocalEuler();
    dragSpeed.Clear();
    // Ends any coasting, which would otherwise turn the wheel on top of the drag.
    currentRotateSpeed = 0;
    ToggleSpinSound(true);
}

void PetsParkFerrisWheel::OnDragging() {
    if (operating) return;
    // Angles read back in 0..360, so the step is the shortest way round, never the long way across 0.
    const float wheel = rotateTransform->LocalEuler().z;
    const float step = AngleStep(wheel, dragReference->LocalEuler().z + dragOffset.z);
    rotateTransform->SetLocalEuler({0, 0, wheel + step});
    dragSpeed.Append(step);
    for (const Ref<PetsParkMachineSeat>& seat : seats) seat->ResetRotation();
}

void PetsParkFerrisWheel::OnDragEnd() {
    if (operating) return;
    const float delta = Time::Delta();
    // Steps are degrees per frame, so dividing by the frame time gives degrees per second: an
    // average of 2 at 0.02 seconds is 100.
    const float speed = delta > 0 ? dragSpeed.Average() / delta : 0;
    // The ride speed may be negative, so its size limits the throw in both directions.
    const float bound = std::abs(rotateSpeed);
    currentRotateSpeed = std::clamp(speed, -bound, bound);
}
