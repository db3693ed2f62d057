#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The sword holder, in which a sword stands point down.
class FairytaleRideSwordArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FairytaleRideSwordArea>& type);

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
};
