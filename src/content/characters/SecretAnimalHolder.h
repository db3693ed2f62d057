#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class ActionAreaAttach;
class Animal;
class EffectController;
class QZRaycastReceiver;

/// A prop in which a secret animal hides. It knocks and giggles until the child lets the animal out.
class SecretAnimalHolder : public Component, public IInitializeable {
public:
    static void Describe(Type<SecretAnimalHolder>& type);

    void Initialize() override;
    /// The animal jumps out after `delay` seconds. Nothing happens when nobody is hiding.
    void ReleaseAnimal(float delay);
    void StopHint();
    /// From the start of the scene until it has joined it.
    Ref<Animal> SecretAnimal() const { return secretAnimal; }
    void SetSecretAnimal(Ref<Animal> animal) { secretAnimal = animal; }

    /// The animal is about to jump: the moment to open a lid.
    Event<> OnReleased;

private:
    void OnSceneInitialized();
    void OnScenePreparingSave();
    void CheckAnimal();
    void HandleOnTouch();
    Routine ShowHint();
    float CameraDistance() const;
    void PlayHintSound();
    Routine JumpOut(float delay);
    void AttachSecretAnimalToScene(const std::optional<Vec2>& desiredPosition);

    Ref<ActionAreaAttach> holdAnimalArea;
    Ref<Object> jumpOutPoint;
    Ref<EffectController> knockEffect;
    Ref<QZRaycastReceiver> releaseButton;

    Ref<Animal> secretAnimal;
    Pending hint;
    Pending release;
};
