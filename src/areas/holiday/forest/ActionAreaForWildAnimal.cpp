/*
 * Limits an area and a slot to wild animals that are not wrapped. Both ask their own base class
 * first and then share one test, so a change to IsFreeCreature affects the two alike.
 */
#include "areas/holiday/forest/ActionAreaForWildAnimal.h"

#include "areas/holiday/forest/ItemWildAnimal.h"

namespace {
bool IsFreeCreature(Ref<ItemDraggable> item) {
    // The type test comes first, so IsWrapped is asked of wild animals only.
    return item.Is<ItemWildAnimal>() && !item->IsWrapped();
}
} // namespace

void ActionAreaForWildAnimal::Describe(Type<ActionAreaForWildAnimal>& type) {
    type.Base<ActionAreaAttach>();
}

bool ActionAreaForWildAnimal::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus) && IsFreeCreature(item);
}

void ActionAreaSlotForWildAnimal::Describe(Type<ActionAreaSlotForWildAnimal>& type) {
    type.Base<ActionAreaAttachSlot>();
}

bool ActionAreaSlotForWildAnimal::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus) && IsFreeCreature(item);
}
