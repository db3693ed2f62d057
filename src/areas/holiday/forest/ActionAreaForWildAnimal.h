#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A place that holds wild creatures only, wherever they are put.
class ActionAreaForWildAnimal : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaForWildAnimal>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
};

/// A place for one wild creature.
class ActionAreaSlotForWildAnimal : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaSlotForWildAnimal>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
};
