#pragma once

#include "areas/pets/amusement_park/PetsParkMachine.h"
#include "common/sound/SoundPlayer.h"
#include "shell/game/timing/DataStatistics.h"

/// The ferris wheel: a start turns it for a while, and a finger spins it, after which it coasts to rest.
class PetsParkFerrisWheel : public PetsParkMachine {
public:
    static void Describe(Type<PetsParkFerrisWheel>& type);

    void Initialize() override;
    void OnFrame() override;
    bool CanInteract() override { return canInteract; }

    float CurrentRotateSpeed() const { return currentRotateSpeed; }
    float TargetRotateSpeed() const { return targetRotateSpeed; }
    /// The shortest turn, in degrees, from one angle to another.
    static float AngleStep(float from, float to);

protected:
    void PlayFunction() override;
    void StopFunction() override;
    void OnDragStart() override;
    void OnDragging() override;
    void OnDragEnd() override;

private:
    void Rotate();
    /// The clicking of a wheel that turns by hand: it starts with the finger and ends when the wheel comes to rest.
    void ToggleSpinSound(bool on);

    Ref<Object> rotateTransform;
    Ref<Object> dragReference;
    float playDuration = 10;
    float rotateSpeed = 30;
    float rotateAcceleration = 10;
    float stopCountdown = 0;
    float currentRotateSpeed = 0;
    float targetRotateSpeed = 0;
    Vec3 dragOffset{0};
    DataStatistics dragSpeed{5};
    int soundId = SoundPlayer::NoSound;
    int spinSoundId = SoundPlayer::NoSound;
};
