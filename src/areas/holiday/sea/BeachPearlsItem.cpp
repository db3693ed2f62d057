/*
 * Registers a draggable item with no fields or behaviour added.
 */
#include "areas/holiday/sea/BeachPearlsItem.h"

void BeachPearlsItem::Describe(Type<BeachPearlsItem>& type) {
    type.Base<ItemDraggable>();
}
