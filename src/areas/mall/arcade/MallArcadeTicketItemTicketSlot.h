#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// Where the next ticket of a strip hangs from a ticket.
class MallArcadeTicketItemTicketSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<MallArcadeTicketItemTicketSlot>& type);

    void SetFallbackArea(Ref<ActionArea> area) { fallbackArea = area; }
};
