/*
 * Registers a draggable item that adds nothing to its base.
 */
#include "areas/holiday/sea/BeachSandCastlesItem.h"

void BeachSandCastlesItem::Describe(Type<BeachSandCastlesItem>& type) {
    type.Base<ItemDraggable>();
}
