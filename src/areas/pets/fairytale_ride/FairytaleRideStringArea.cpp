/*
 * Registers the slot type under ActionAreaAttachSlot and adds no further behaviour.
 */
#include "areas/pets/fairytale_ride/FairytaleRideStringArea.h"

void FairytaleRideStringArea::Describe(Type<FairytaleRideStringArea>& type) {
    type.Base<ActionAreaAttachSlot>();
}
