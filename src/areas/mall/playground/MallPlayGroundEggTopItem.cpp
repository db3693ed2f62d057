/*
 * Registers the lid with the egg type that the lid's area compares.
 */
#include "areas/mall/playground/MallPlayGroundEggTopItem.h"

void MallPlayGroundEggTopItem::Describe(Type<MallPlayGroundEggTopItem>& type) {
    type.Base<ItemDraggable>().Optional("petEggType", &MallPlayGroundEggTopItem::petEggType);
}
