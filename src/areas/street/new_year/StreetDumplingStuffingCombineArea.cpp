/*
 * Narrows what the base class accepts for a portion of stuffing: the item must be unwrapped and,
 * if it is a wrapper, not stacked.
 */
#include "areas/street/new_year/StreetDumplingStuffingCombineArea.h"

#include "areas/street/new_year/StreetDumplingWrapper.h"

void StreetDumplingStuffingCombineArea::Describe(Type<StreetDumplingStuffingCombineArea>& type) {
    type.Base<ActionAreaCombineFood>();
}

bool StreetDumplingStuffingCombineArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaCombineFood::CanItemTriggerArea(item, ignoreActiveStatus) || item->IsWrapped()) return false;
    const auto wrapper = item.As<StreetDumplingWrapper>();
    // IsStacked is also true of a wrapper that already holds stuffing, so that one is refused too.
    return !wrapper || !wrapper->IsStacked();
}
