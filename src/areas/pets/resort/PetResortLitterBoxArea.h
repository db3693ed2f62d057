#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The litter box: a pet put on it does its business there.
class PetResortLitterBoxArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<PetResortLitterBoxArea>& type);

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
};
