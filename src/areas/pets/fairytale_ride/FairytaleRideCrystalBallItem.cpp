/*
 * Registers the crystal ball as a draggable item, adding no fields of its own.
 */
#include "areas/pets/fairytale_ride/FairytaleRideCrystalBallItem.h"

void FairytaleRideCrystalBallItem::Describe(Type<FairytaleRideCrystalBallItem>& type) {
    type.Base<ItemDraggable>();
}
