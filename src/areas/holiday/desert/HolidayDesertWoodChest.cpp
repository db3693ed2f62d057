/*
 * Hides and shows the chest's contents as the lid enters and leaves coverSlot. Events from the
 * chest's other areas go to the base class only.
 */
#include "areas/holiday/desert/HolidayDesertWoodChest.h"

#include "core/areas/ActionAreaAttachSlot.h"

void HolidayDesertWoodChest::Describe(Type<HolidayDesertWoodChest>& type) {
    using Chest = HolidayDesertWoodChest;
    type.Base<ItemDraggable>().Required("coverSlot", &Chest::coverSlot).Required("itemArea", &Chest::itemArea);
}

bool HolidayDesertWoodChest::IsShut() const {
    // Read from the object's active flag, so no separate state has to be kept in step.
    return !itemArea->Self()->IsActiveSelf();
}

void HolidayDesertWoodChest::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemInPositionInOwnedArea(area, item);
    if (area != Ref<ActionAreaAttach>(coverSlot)) return;
    // The area is switched off while its object is still active; opening runs the two steps in
    // reverse.
    itemArea->ToggleArea(ObjectState::InActiveAndHiding, true);
    itemArea->Self()->SetActive(false);
}

void HolidayDesertWoodChest::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    if (area != Ref<ActionAreaAttach>(coverSlot)) return;
    itemArea->Self()->SetActive(true);
    // Takes the chest's present state, which may have changed while it was shut.
    itemArea->ToggleArea(CurrentState(), true);
}
