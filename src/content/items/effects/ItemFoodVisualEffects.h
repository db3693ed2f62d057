#pragma once

#include "content/items/effects/ItemDraggableVisualEffects.h"

/// An item's effects, and the puff with which two foods become a dish.
class ItemFoodVisualEffects : public ItemDraggableVisualEffects {
public:
    static void Describe(Type<ItemFoodVisualEffects>& type);

    void SetRenderController(Ref<SortedRendererController> controller) override;
    void ShowCombineEffect();

protected:
    void UpdateEffectPositions() override;

private:
    Ref<EffectController> combineEffect;
};
