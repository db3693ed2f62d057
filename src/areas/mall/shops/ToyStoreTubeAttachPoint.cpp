/*
 * Registers the place as an `ActionAreaAttachSlot` without further fields.
 */
#include "areas/mall/shops/ToyStoreTubeAttachPoint.h"

void ToyStoreTubeAttachPoint::Describe(Type<ToyStoreTubeAttachPoint>& type) {
    type.Base<ActionAreaAttachSlot>();
}
