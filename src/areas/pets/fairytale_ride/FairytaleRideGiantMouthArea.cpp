/*
 * Narrows the slot's filter so that an unlocked cake is refused, and leaves whatever it takes
 * inactive.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGiantMouthArea.h"

#include "areas/pets/fairytale_ride/FairytaleRideBigCake.h"

void FairytaleRideGiantMouthArea::Describe(Type<FairytaleRideGiantMouthArea>& type) {
    type.Base<ActionAreaAttachSlot>();
}

bool FairytaleRideGiantMouthArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    // The base filter decides first; its refusal is final, and the cake test can only narrow it.
    if (!ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    if (const auto cake = item.As<FairytaleRideBigCake>()) return !cake->IsUnlocked();
    return true;
}

void FairytaleRideGiantMouthArea::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionTriggered(item);
    item->ToggleObjectChecked(ObjectState::InActive, true);
}
