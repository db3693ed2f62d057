#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class PetsParkGate;

/// The gate's ticket slot: a ticket put in slides inside and opens the gate; it is found at its old place later.
class PetsParkGateTicketArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<PetsParkGateTicketArea>& type);

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    Ref<PetsParkGate> gate;
    Ref<Object> insertPosition;
};
