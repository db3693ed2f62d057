/*
 * Registers the stopper as an ItemDraggable, with no fields of its own.
 */
#include "areas/pets/fairytale_ride/FairytaleRideMagicPotionStopperItem.h"

void FairytaleRideMagicPotionStopperItem::Describe(Type<FairytaleRideMagicPotionStopperItem>& type) {
    type.Base<ItemDraggable>();
}
