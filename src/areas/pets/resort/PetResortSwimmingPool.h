#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class HolidaySplashEffect;

/// The resort's swimming pool: it washes off the mud, and splashes when something drops into it from low enough.
class PetResortSwimmingPool : public SaveableObjectStatic {
public:
    /// Above the water's origin, what lands makes no splash.
    static constexpr float SplashHeight = 1.5f;
    static constexpr float SplashWaitSeconds = 0.5f;

    static void Describe(Type<PetResortSwimmingPool>& type);

    void Initialize() override;

    Routine StartCheckHeight(Ref<ItemDraggable> item, Ref<Object> heightPoint);
    void PlayParticle(Ref<ItemDraggable> item);

private:
    void OnItemInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    std::vector<Ref<ActionAreaAttach>> swimmingArea;
    Ref<HolidaySplashEffect> effect;
};
