#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The slot in a doorway or on a vehicle's seat. Its portal sends the character in it to another location.
class ActionAreaDoorPortal : public ActionAreaAttachSlot {
public:
    /// One character on its way to another location.
    struct PortalData {
        int targetSceneId = 0;
        /// The id of the object there under which the character is stored; empty when there is none.
        std::string targetSceneAreaID;
        Ref<ItemDraggable> targetAnimal;
    };

    static void Describe(Type<ActionAreaDoorPortal>& type);
};

using PortalData = ActionAreaDoorPortal::PortalData;
