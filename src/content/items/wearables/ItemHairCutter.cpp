/*
 * Adds no data or behaviour of its own to a draggable item.
 */
#include "content/items/wearables/ItemHairCutter.h"

void ItemHairCutter::Describe(Type<ItemHairCutter>& type) {
    type.Base<ItemDraggable>();
}
