/*
 * Hides the box's contents when an item settles in the lid slot, with an optional effect, and
 * makes them active again when that item is taken off. The base slot handles both events first.
 */
#include "areas/pets/fairytale_ride/FairytaleRideWoodBoxArea.h"

#include "content/items/effects/EffectController.h"

void FairytaleRideWoodBoxArea::Describe(Type<FairytaleRideWoodBoxArea>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("itemArea", &FairytaleRideWoodBoxArea::itemArea)
        .Optional("effect", &FairytaleRideWoodBoxArea::effect);
}

void FairytaleRideWoodBoxArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    itemArea->ToggleArea(ObjectState::InActiveAndHiding, true);
    if (effect) effect->Play();
}

void FairytaleRideWoodBoxArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    itemArea->ToggleArea(ObjectState::Active, true);
}
