#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class MallPlayGroundEggItem;

/// Where a toy egg's lid sits: it takes only the lid of its own egg, which then closes.
class MallPlayGroundCombineEggArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<MallPlayGroundCombineEggArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    Ref<MallPlayGroundEggItem> petEggItem;
};
