/*
 * Registers the class on top of what ItemFillableDrinkable describes, adding nothing.
 */
#include "core/items/kinds/FairytaleRideBeerGlassItem.h"

void FairytaleRideBeerGlassItem::Describe(Type<FairytaleRideBeerGlassItem>& type) {
    type.Base<ItemFillableDrinkable>();
}
