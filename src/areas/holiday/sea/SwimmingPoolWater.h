#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class HolidaySplashEffect;
class ItemDraggable;
class Renderer;

/// The ship's pool: whatever lands in its water splashes, in front of the water's surface.
class SwimmingPoolWater : public SaveableObjectStatic {
public:
    static void Describe(Type<SwimmingPoolWater>& type);

    void Initialize() override;

    /// One splash a little above the item, unless every splash of the pool is still playing.
    void PlaySplash(Ref<ItemDraggable> item);

private:
    void OnItemLanded(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);

    std::vector<Ref<ActionAreaAttach>> swimmingArea;
    Ref<HolidaySplashEffect> effect;
    /// The splash is drawn just in front of it.
    Ref<Renderer> surface;
};
