/*
 * Adds an effect for combining to the base's set and treats it likewise: after the base has done
 * its own work, combineEffect is sorted by the same controller and kept at the middle height of
 * the pictures.
 */
#include "content/items/effects/ItemFoodVisualEffects.h"

#include "content/items/effects/EffectController.h"
#include "core/sorting/SortedRendererController.h"

void ItemFoodVisualEffects::Describe(Type<ItemFoodVisualEffects>& type) {
    type.Base<ItemDraggableVisualEffects>().Derived("combineEffect", &ItemFoodVisualEffects::combineEffect);
}

void ItemFoodVisualEffects::SetRenderController(Ref<SortedRendererController> controller) {
    // The base ends by calling the virtual UpdateEffectPositions, so combineEffect is placed
    // during this call too.
    ItemDraggableVisualEffects::SetRenderController(controller);
    if (combineEffect) combineEffect->SetSortingRendererController(controller);
}

void ItemFoodVisualEffects::UpdateEffectPositions() {
    ItemDraggableVisualEffects::UpdateEffectPositions();
    if (RenderController()) PlaceAt(combineEffect, RenderController()->PictureBounds().Center().y);
}

void ItemFoodVisualEffects::ShowCombineEffect() {
    if (combineEffect) combineEffect->Play();
}
