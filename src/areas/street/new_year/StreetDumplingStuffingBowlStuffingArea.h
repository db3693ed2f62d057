#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The bowl's store of portions, out of sight: it takes back a portion that is not yet part of a dumpling.
class StreetDumplingStuffingBowlStuffingArea : public ActionAreaAttach {
public:
    static void Describe(Type<StreetDumplingStuffingBowlStuffingArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
};
