/*
 * Registers the area on ActionAreaAttach and adds no settings.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGooseWalkArea.h"

void FairytaleRideGooseWalkArea::Describe(Type<FairytaleRideGooseWalkArea>& type) {
    type.Base<ActionAreaAttach>();
}
