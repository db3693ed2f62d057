#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A pot of paint that a brush stands in; the brush takes the pot's colour.
class HolidayDesertPotteryBrushHolderPot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<HolidayDesertPotteryBrushHolderPot>& type);

    int ColorIndex() const { return colorIndex; }

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    int colorIndex = 1;
};
