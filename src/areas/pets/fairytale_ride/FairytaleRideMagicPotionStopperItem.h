#pragma once

#include "core/items/ItemDraggable.h"

/// The cork of a potion bottle; the bottle's neck holds it.
class FairytaleRideMagicPotionStopperItem : public ItemDraggable {
public:
    static void Describe(Type<FairytaleRideMagicPotionStopperItem>& type);
};
