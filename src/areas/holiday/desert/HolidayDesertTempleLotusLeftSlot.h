#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// The seat on a lotus leaf: a leaf carries children only.
class HolidayDesertTempleLotusLeftSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<HolidayDesertTempleLotusLeftSlot>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
};
