#pragma once

#include "areas/pets/cafe/IEggGuideInteract.h"
#include "content/props/PropSound.h"
#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/tweens/Ease.h"

class ClipPlayer;
class EffectController;
class HatchableEgg;
class PetsCafeGlow;

/// The nest that hatches the cafe's eggs, in real time, also while the child plays elsewhere. Each pet that has
/// hatched in it makes the next egg take longer.
class PetsHatchNest : public SaveableObjectStatic, public IEggGuideInteract {
public:
    static constexpr std::string_view ChangeToPetCall = "ChangeToPet";

    PetsHatchNest() { saveCustomData = true; }

    static void Describe(Type<PetsHatchNest>& type);

    void OnFrame() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    void ListenToInteract(InteractDelegate callback) override { interactDelegate = std::move(callback); }
    Vec3 GetPosition() const override;
    void ToggleHint(bool on) override;

    /// In seconds.
    float GetHatchDuration() const;
    /// The hatching egg is let out of its shell.
    void ChangeToPet();
    void ToggleHatchEffect(bool on);
    void ResetEggShakeAnimation();

    Ref<HatchableEgg> Egg() const { return egg; }
    int CurrentEggCount() const { return currentEggCount; }

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    Ref<HatchableEgg> IsEgg(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) const;
    void StopHatchingSound();

    InteractDelegate interactDelegate;
    float minHatchTime = 30;
    float maxHatchTime = 120;
    Ref<ClipPlayer> eggShakeAnimation;
    int maxTimeEggCount = 10;
    Curve curve;
    Ref<EffectController> hatchEffect;
    Ref<EffectController> changeEffect;
    Ref<Object> guideReference;
    Ref<ActionAreaAttach> eggArea;
    Ref<PetsCafeGlow> glow;
    /// Pets hatched here.
    int currentEggCount = 0;
    float currentDuration = 1;
    Ref<HatchableEgg> egg;
    PropSound hatching;
    /// Real time since the app started, in seconds, when the egg in the nest was last warmed.
    float timeStamp = 0;
};
