/*
 * Keeps a wrapper to one of its two uses: filling wrapperSlot or combinationHolder makes the other
 * InActive, and emptying it makes the other Active again. The isStacked flag sums up both slots
 * for StreetDumplingStuffingCombineArea.
 */
#include "areas/street/new_year/StreetDumplingWrapper.h"

#include "core/areas/kitchen/ActionAreaCombineFood.h"

void StreetDumplingWrapper::Describe(Type<StreetDumplingWrapper>& type) {
    type.Base<StreetDumplingFood>().Required("wrapperSlot", &StreetDumplingWrapper::wrapperSlot);
}

bool StreetDumplingWrapper::IsSlotTaken(const Ref<ActionAreaAttachSlot>& slot) const {
    return slot && !slot->IsEmpty();
}

void StreetDumplingWrapper::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    StreetDumplingFood::OnItemAttachedToOwnedArea(area, item);
    if (area == wrapperSlot && combinationHolder) combinationHolder->ToggleArea(ObjectState::InActive, true);
    if (area == combinationHolder) wrapperSlot->ToggleArea(ObjectState::InActive, true);
    // Any owned area sets this, so a wrapper with stuffing counts as stacked just like one with a
    // second wrapper.
    isStacked = true;
}

void StreetDumplingWrapper::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    StreetDumplingFood::OnItemDetachedFromOwnedArea(area, item);
    if (area == wrapperSlot && combinationHolder) combinationHolder->ToggleArea(ObjectState::Active, true);
    if (area == combinationHolder) wrapperSlot->ToggleArea(ObjectState::Active, true);
    // Both slots must be empty before the flag clears; a missing combinationHolder counts as
    // empty.
    if (!IsSlotTaken(wrapperSlot) && !IsSlotTaken(combinationHolder)) isStacked = false;
}
