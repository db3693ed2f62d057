#pragma once

#include "core/items/ItemDraggable.h"

/// The witch's crystal ball.
class FairytaleRideCrystalBallItem : public ItemDraggable {
public:
    static void Describe(Type<FairytaleRideCrystalBallItem>& type);
};
