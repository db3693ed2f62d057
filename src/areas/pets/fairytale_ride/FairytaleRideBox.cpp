/*
 * Registers the type and passes initialization to its base, adding nothing.
 */
#include "areas/pets/fairytale_ride/FairytaleRideBox.h"

void FairytaleRideBox::Describe(Type<FairytaleRideBox>& type) {
    type.Base<SaveableObjectStatic>();
}

void FairytaleRideBox::Initialize() {
    SaveableObjectStatic::Initialize();
}
