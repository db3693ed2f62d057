#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A place on the unlocked big cake that only its own slice fits.
class FairytaleRideBigCakePieceArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FairytaleRideBigCakePieceArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

private:
    int index = 0;
};
