/*
 * Registers the toy as a plain `ItemDraggable`, adding no fields.
 */
#include "areas/mall/shops/ToyStoreMiniToy.h"

void ToyStoreMiniToy::Describe(Type<ToyStoreMiniToy>& type) {
    type.Base<ItemDraggable>();
}
