/*
 * Turns away wrapped items and stuffing that already has a food in its combination slot, and
 * leaves the other checks to the base class. An item that has been positioned is then hidden.
 */
#include "areas/street/new_year/StreetDumplingStuffingBowlStuffingArea.h"

#include "areas/street/new_year/StreetDumplingStuffing.h"

void StreetDumplingStuffingBowlStuffingArea::Describe(Type<StreetDumplingStuffingBowlStuffingArea>& type) {
    type.Base<ActionAreaAttach>();
}

bool StreetDumplingStuffingBowlStuffingArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    // The item is used before the base check, so it must not be null.
    if (item->IsWrapped()) return false;
    if (const auto stuffing = item.As<StreetDumplingStuffing>(); stuffing && stuffing->IsCombineSlotTaken())
        return false;
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

void StreetDumplingStuffingBowlStuffingArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    item->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
}
