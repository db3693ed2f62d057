#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The slot where a reel of string hangs.
class FairytaleRideStringArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FairytaleRideStringArea>& type);
};
