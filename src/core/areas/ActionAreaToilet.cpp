/*
 * Hides an item once it has arrived, then interrupts its action; one that the base handling has
 * already let go is left alone.
 */
#include "core/areas/ActionAreaToilet.h"

#include "core/areas/ActionAreaDestroy.h"
#include "core/items/ItemDraggable.h"

void ActionAreaToilet::Describe(Type<ActionAreaToilet>& type) {
    type.Base<ActionAreaAttachSlot>();
}

void ActionAreaToilet::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    if (!Holds(item)) return;
    item->Self()->SetActive(false);
    InterruptAction(item);
    OrphanStack(item);
}
