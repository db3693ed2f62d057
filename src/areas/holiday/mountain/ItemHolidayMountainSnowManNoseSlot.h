#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class ItemConsumable;

/// The seat of the snowman's nose: it takes a carrot nose and nothing else.
class ItemHolidayMountainSnowManNoseSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ItemHolidayMountainSnowManNoseSlot>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    static bool CheckIsSnowManNose(Ref<ItemConsumable> item);
};
