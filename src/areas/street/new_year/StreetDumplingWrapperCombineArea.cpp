/*
 * Narrows what the base class accepts as a wrapper's filling: the item must be unwrapped and, if
 * it is stuffing, have no food in its own combination slot.
 */
#include "areas/street/new_year/StreetDumplingWrapperCombineArea.h"

#include "areas/street/new_year/StreetDumplingStuffing.h"

void StreetDumplingWrapperCombineArea::Describe(Type<StreetDumplingWrapperCombineArea>& type) {
    type.Base<ActionAreaCombineFood>();
}

bool StreetDumplingWrapperCombineArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaCombineFood::CanItemTriggerArea(item, ignoreActiveStatus) || item->IsWrapped()) return false;
    const auto stuffing = item.As<StreetDumplingStuffing>();
    // Anything that is not stuffing casts to null and passes on the base's word.
    return !stuffing || !stuffing->IsCombineSlotTaken();
}
