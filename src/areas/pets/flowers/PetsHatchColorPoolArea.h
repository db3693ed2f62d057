#pragma once

#include "areas/mall/pet_model/PetTypes.h"
#include "areas/pets/flowers/PetsInteractFlowerSlot.h"

class EffectController;
class HatchableEgg;

/// A colour flower: an egg dropped into it takes its colour, and stays in it until the child takes it out.
class PetsHatchColorPoolArea : public PetsInteractFlowerSlot {
public:
    static void Describe(Type<PetsHatchColorPoolArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool CanItemTriggerHooverArea(Ref<ItemDraggable> item) override;

    /// Without this the flower colours nothing. `eggReadyCallback` runs a second after an egg landed in it.
    void Setup(Callback<> eggReadyCallback);
    PetColor Color() const { return color; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnOpenAnimatorToggle(bool open) override;
    void DoInteract(Ref<ItemDraggable> item) override;

private:
    void TrySetEggColor();
    void ReportEggReady();
    void ToggleEffect(bool on);
    void CheckDefaultEggHolder();
    void OnDefaultEggTaken();

    static constexpr float ColouringSeconds = 1;

    PetColor color = PetColor::None;
    /// The flower closing over the egg.
    Ref<StreetSVGAnimator> attachAnimator;
    Ref<EffectController> glowEffet;
    Ref<EffectController> attachEffect;
    /// Its egg belongs to this flower when the cafe is built.
    Ref<ActionAreaAttach> defaultEggHolder;

    Callback<> EggReadyDelegate;
    bool defaultEggHolderHasEgg = false;
    Ref<HatchableEgg> defaultEgg;
};
