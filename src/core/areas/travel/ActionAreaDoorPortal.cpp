/*
 * Registers the door portal as an attach slot, adding no fields.
 */
#include "core/areas/travel/ActionAreaDoorPortal.h"

void ActionAreaDoorPortal::Describe(Type<ActionAreaDoorPortal>& type) {
    type.Base<ActionAreaAttachSlot>();
}
