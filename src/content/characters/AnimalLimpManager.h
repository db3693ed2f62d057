#pragma once

#include "content/characters/AnimalPose.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class AnimalLimpMovement;
class EffectController;

/// A character's posture: poses its limbs, lays it down to sleep and makes children small.
class AnimalLimpManager : public Component, public IInitializeable {
public:
    /// For the one-armed poses: the arm stays where it is.
    static constexpr float NoAngle = -1;

    static void Describe(Type<AnimalLimpManager>& type);

    void Initialize() override;
    void Reset();

    /// Does nothing when the pose is already held.
    void SetPose(AnimalPose pose, float angle = NoAngle);
    AnimalPose CurrentPose() const { return currentPose; }

    void RotateToSleep(AnimalSleepDirection direction);
    void RotateToNormal();
    void PlayAnimalSleepParticle(AnimalSleepDirection direction);
    void StopParticle();

    void SetSize(bool child);
    bool IsChild() const { return isChild; }
    void SetHandsMoveSensitivity(float sensitivity);

    Ref<Object> BodyTransform() const { return bodyTransform; }
    Ref<Object> TorsoTransform() const { return torsoTransform; }
    Ref<Object> HeadTransform() const { return headTransform; }

    void OnLoaded() override;

    /// The body is upright again.
    Event<> OnRotatedToNormal;

private:
    Tween TurnBody(float degrees);

    std::vector<Ref<AnimalLimpMovement>> limps;
    Ref<AnimalLimpMovement> leftArm, rightArm;
    Ref<Object> bodyTransform, torsoTransform, headTransform;
    Ref<EffectController> sleepParticleLeft, sleepParticleRight, sleepParticleStand;
    float sleepTweenDuration = 0.5f;
    float childBodyScale = 0.7f;
    float normalBodyScale = 1;

    AnimalPose currentPose = AnimalPose::Normal;
    bool isChild = false;
    Tween bodyTween;
};
