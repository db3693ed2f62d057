#pragma once

#include "areas/mall/shops/ItemPackable.h"

/// The stick of the stacking toy, sold in its box. Its rings go onto its places.
class StackingTubeStick : public ItemPackable {
public:
    static void Describe(Type<StackingTubeStick>& type);
};
