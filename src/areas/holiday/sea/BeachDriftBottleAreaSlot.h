#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The inside of the drift bottle: the rolled-up map fits, and anything else shrinks to go in.
class BeachDriftBottleAreaSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<BeachDriftBottleAreaSlot>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    bool CanItemTriggeState() const { return _canItemTriggeState; }
    void SetCanItemTriggeState(bool can) { _canItemTriggeState = can; }

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    bool _canItemTriggeState = true;
};
