/*
 * Registers the tankard's type on its base and adds no fields.
 */
#include "areas/pets/fairytale_ride/FairytaleRideBeerGlassItem.h"

void FairytaleRideBeerGlassItem::Describe(Type<FairytaleRideBeerGlassItem>& type) {
    type.Base<ItemFillableDrinkable>();
}
