#pragma once

#include "content/items/drinks/ItemFillableDrinkable.h"

/// The giant's tankard: it is filled and drunk like any drink, but does not pour.
class FairytaleRideBeerGlassItem : public ItemFillableDrinkable {
public:
    static void Describe(Type<FairytaleRideBeerGlassItem>& type);
};
