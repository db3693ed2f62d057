#pragma once

#include "areas/mall/pet_model/PetTypes.h"
#include "areas/pets/cafe/IEggGuideInteract.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class PetsCafeGlow;
class PetsHatchPatternTrigger;

/// The pattern station: an arch with sprayers, which put dots, stripes or stars on the egg that sits on its stand.
class PetsHatchPatternSelector : public SaveableObjectStatic, public IEggGuideInteract {
public:
    static void Describe(Type<PetsHatchPatternSelector>& type);

    /// Seconds of one spraying.
    static constexpr float SET_PATTERN_DURATION = 1;

    void Initialize() override;

    void ListenToInteract(InteractDelegate callback) override { InteractDelegate = std::move(callback); }
    Vec3 GetPosition() const override;
    void ToggleHint(bool on) override;

    /// While one of its sprayers plays.
    bool IsBusy() const;
    /// After `delay` the egg on the stand, if any, takes the pattern; at the end of the spraying `callback` runs.
    void TrySetPattern(PetPattern pattern, float delay, Callback<> callback);

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    void OnTriggerTouch(Ref<PetsHatchPatternTrigger> trigger);
    Routine SetPatternCoroutine(PetPattern pattern, float delay, Callback<> callback);
    void TellGuide();

    /// From the touch to the egg's new look.
    static constexpr float SprayReachesEggSeconds = 0.5f;

    InteractDelegate InteractDelegate;
    std::vector<Ref<PetsHatchPatternTrigger>> triggers;
    Ref<ActionAreaAttach> eggArea;
    Ref<Object> guideReference;
    Ref<PetsCafeGlow> glow;
};
