#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A slot that swallows what reaches it.
class ActionAreaToilet : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaToilet>& type);

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
};
