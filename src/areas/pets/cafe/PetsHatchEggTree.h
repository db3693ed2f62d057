#pragma once

#include "areas/pets/cafe/IEggGuideInteract.h"
#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/tweens/Ease.h"

class ClipPlayer;
class PetsCafeGlow;
class PetsHatchTreeArea;
class PetsTreeHourglass;

/// The tree that the cafe's eggs grow on. It offers one egg at a time, and after each egg that is taken it waits,
/// longer each time, while its hourglass runs.
class PetsHatchEggTree : public SaveableObjectStatic, public IEggGuideInteract {
public:
    static void Describe(Type<PetsHatchEggTree>& type);

    void Initialize() override;
    void OnLateFrame() override;

    void ListenToInteract(InteractDelegate callback) override { interactDelegate = std::move(callback); }
    Vec3 GetPosition() const override;
    void ToggleHint(bool on) override;

    /// Lays out the eggs, and offers the first.
    void Reload();
    void EnableFirstEgg();
    void OnEggTaken();
    void StartCountdown();
    /// In seconds.
    float GetCurrentCoolDown() const;
    void ResetEggHint();
    void PlayEggHintAnimation(Ref<Object> readyEgg);
    void PlayEggPopSound();

    int CurrentEggCount() const { return currentEggCount; }
    Ref<PetsHatchTreeArea> EggArea() const { return eggArea; }

private:
    void OnSceneInitialized();

    InteractDelegate interactDelegate;
    Ref<PetsHatchTreeArea> eggArea;
    Ref<ClipPlayer> hintAnimation;
    Ref<Object> hintReference;
    float minCooldown = 5;
    float maxCooldown = 30;
    int maxTimeEggCount = 10;
    Curve curve;
    Ref<Object> guideReference;
    Ref<PetsCafeGlow> glow;
    Ref<PetsTreeHourglass> hourglass;
    /// Eggs offered since the cafe was entered.
    int currentEggCount = 0;
    Ref<Object> egg;
};
