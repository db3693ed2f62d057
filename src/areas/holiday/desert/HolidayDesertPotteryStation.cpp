/*
 * Applies the station's one kind of work to the pots it holds. A placement leads to WorkPot unless
 * it was forced, and the WorkPot action leads there directly; each pot that was worked raises
 * OnWorked.
 */
#include "areas/holiday/desert/HolidayDesertPotteryStation.h"

#include "areas/holiday/desert/HolidayDesertPotteryPot.h"

void HolidayDesertPotteryStation::Describe(Type<HolidayDesertPotteryStation>& type) {
    using Station = HolidayDesertPotteryStation;
    type.Base<ActionAreaAttachSlot>()
        .Optional("work", &Station::work)
        .Action("WorkPot", &Station::WorkPot)
        .Raises("OnWorked", &Station::OnWorked);
}

void HolidayDesertPotteryStation::OnItemPositioned(Ref<ItemDraggable> item) {
    // Read before the base call, so the choice rests on the flag as it stood on entry.
    const bool byFinger = !forceTrigger;
    ActionAreaAttachSlot::OnItemPositioned(item);
    if (byFinger) WorkPot();
}

void HolidayDesertPotteryStation::WorkPot() {
    for (const Ref<ItemDraggable>& item : PossessedItems()) {
        const auto pot = item.As<HolidayDesertPotteryPot>();
        if (!pot) continue;
        switch (work) {
        case Work::Shape:
            // A refused shaping goes on to the next item and raises no event.
            if (!pot->ChangeShape()) continue;
            break;
        case Work::Bake: pot->Bake(); break;
        case Work::Soften: pot->Revert(); break;
        }
        OnWorked.Raise();
    }
}
