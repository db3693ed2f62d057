/*
 * Registers the drumstick as a draggable item with no fields of its own.
 */
#include "areas/mall/playground/MallPlayGroundDrumstickItem.h"

void MallPlayGroundDrumstickItem::Describe(Type<MallPlayGroundDrumstickItem>& type) {
    type.Base<ItemDraggable>();
}
