/*
 * Decides whether an item may hover: a listed id passes at once, and other items need the size and
 * type filters.
 */
#include "core/areas/ActionAreaAttachHover.h"

#include "core/items/ItemDraggable.h"

void ActionAreaAttachHover::Describe(Type<ActionAreaAttachHover>& type) {
    type.Base<ActionAreaAttach>();
}

bool ActionAreaAttachHover::CanItemTriggerHooverArea(Ref<ItemDraggable> item) {
    return (IsFilteredBy(AcceptedItemFilterType::ItemId) && IsItemIdAccepted(item)) || PassesSizeAndTypeFilters(item);
}
