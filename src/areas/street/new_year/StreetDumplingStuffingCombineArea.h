#pragma once

#include "core/areas/kitchen/ActionAreaCombineFood.h"

/// Where a portion of stuffing takes its wrapper: not one that carries another wrapper.
class StreetDumplingStuffingCombineArea : public ActionAreaCombineFood {
public:
    static void Describe(Type<StreetDumplingStuffingCombineArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
};
