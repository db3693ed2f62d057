/*
 * Limits the slot to a lid whose egg type equals that of petEggItem, and shuts that egg once the
 * lid is in position.
 */
#include "areas/mall/playground/MallPlayGroundCombineEggArea.h"

#include "areas/mall/playground/MallPlayGroundEggItem.h"
#include "areas/mall/playground/MallPlayGroundEggTopItem.h"

void MallPlayGroundCombineEggArea::Describe(Type<MallPlayGroundCombineEggArea>& type) {
    type.Base<ActionAreaAttachSlot>().Required("petEggItem", &MallPlayGroundCombineEggArea::petEggItem);
}

bool MallPlayGroundCombineEggArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    const auto lid = item.As<MallPlayGroundEggTopItem>();
    // An item that is not a lid gives null and is refused, and so is an Egg02 lid on an Egg01 egg.
    return lid && lid->PetEggType() == petEggItem->PetEggType();
}

void MallPlayGroundCombineEggArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    if (item.Is<MallPlayGroundEggTopItem>()) petEggItem->CloseTheEgg();
}
