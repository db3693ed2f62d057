/*
 * Registers a draggable item, leaving all behaviour to the base.
 */
#include "areas/holiday/sea/BeachShovelItem.h"

void BeachShovelItem::Describe(Type<BeachShovelItem>& type) {
    type.Base<ItemDraggable>();
}
