/*
 * Registers the carriage seat, which adds nothing to its base slot.
 */
#include "areas/pets/fairytale_ride/FairytaleRideTrainSlot.h"

void FairytaleRideTrainSlot::Describe(Type<FairytaleRideTrainSlot>& type) {
    type.Base<ActionAreaAttachSlot>();
}
