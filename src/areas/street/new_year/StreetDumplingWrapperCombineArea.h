#pragma once

#include "core/areas/kitchen/ActionAreaCombineFood.h"

/// Where a wrapper takes its stuffing: not a portion that is already part of a dumpling.
class StreetDumplingWrapperCombineArea : public ActionAreaCombineFood {
public:
    static void Describe(Type<StreetDumplingWrapperCombineArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
};
