#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The seat of a carriage.
class FairytaleRideTrainSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FairytaleRideTrainSlot>& type);
};
