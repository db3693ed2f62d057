#pragma once

#include "core/areas/ActionAreaAttachSlot.h"
#include "core/saving/records/PortalData.h"

/// The slot in a doorway or on a vehicle's seat. Its portal sends the character in it to another location.
class ActionAreaDoorPortal : public ActionAreaAttachSlot {
public:
    using PortalData = ::PortalData;

    static void Describe(Type<ActionAreaDoorPortal>& type);
};
