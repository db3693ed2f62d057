/*
 * Hands out a colour that the scene may set; otherwise it is white.
 */
#include "areas/pets/fairytale_ride/FairytaleRideMagicItem.h"

void FairytaleRideMagicItem::Describe(Type<FairytaleRideMagicItem>& type) {
    type.Base<ItemDraggable>().Optional("itemColor", &FairytaleRideMagicItem::itemColor);
}
