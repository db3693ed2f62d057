/*
 * Describes the slot with nothing beyond its base's own description.
 */
#include "areas/mall/arcade/MallArcadeTicketItemTicketSlot.h"

void MallArcadeTicketItemTicketSlot::Describe(Type<MallArcadeTicketItemTicketSlot>& type) {
    type.Base<ActionAreaAttachSlot>();
}
