#include "areas/holiday/desert/HolidayDesertPotteryBrushHolderPot.h"

#include "areas/holiday/desert/HolidayDesertPotteryBrush.h"

void HolidayDesertPotteryBrushHolderPot::Describe(Type<HolidayDesertPotteryBrushHolderPot>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("colorIndex", &HolidayDesertPotteryBrushHolderPot::colorIndex);
}

void HolidayDesertPotteryBrushHolderPot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // Any thing may be put into the pot; only a brush takes its colour.
    if (const auto brush = item.As<HolidayDesertPotteryBrush>()) brush->SetColorIndex(colorIndex);
}
