#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A seat for children only, whatever its filters and its state. `maxItems` says how many fit.
class ActionAreaAttachChildAnimal : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaAttachChildAnimal>& type);

    ActionAreaAttachChildAnimal() { maxItems = 1; }

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
};
