#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The giant's mouth: it takes what the slot's filters let in, except a cake that he has already eaten once.
class FairytaleRideGiantMouthArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FairytaleRideGiantMouthArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
};
