/*
 * Plays the mist effect at the start of each drag, after the base class's own work, unless the
 * bottle is wrapped.
 */
#include "areas/mall/shops/ShoppingMallBottleSpray.h"

#include "content/items/effects/EffectController.h"

void ShoppingMallBottleSpray::Describe(Type<ShoppingMallBottleSpray>& type) {
    type.Base<ItemDraggable>().Required("effect", &ShoppingMallBottleSpray::effect);
}

void ShoppingMallBottleSpray::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (!IsWrapped()) effect->Play();
}
