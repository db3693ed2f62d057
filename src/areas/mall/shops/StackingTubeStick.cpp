/*
 * Registers the stick on top of `ItemPackable`, adding no fields.
 */
#include "areas/mall/shops/StackingTubeStick.h"

void StackingTubeStick::Describe(Type<StackingTubeStick>& type) {
    type.Base<ItemPackable>();
}
