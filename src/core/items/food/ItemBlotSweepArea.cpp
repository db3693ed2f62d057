/*
 * Lets two items from House1, told apart by their ids, trigger the area, yet turns down every
 * attachment, so that they can hover here but are not held.
 */
#include "core/items/food/ItemBlotSweepArea.h"

#include "core/items/ItemDraggable.h"
#include "core/scenes/ids/StreetItems.h"

void ItemBlotSweepArea::Describe(Type<ItemBlotSweepArea>& type) {
    type.Base<ActionAreaAttach>();
}

bool ItemBlotSweepArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool) {
    return item->ItemId() == ItemIdOf(StreetScenes::House1, House1Items::WashingSponge) ||
           item->ItemId() == ItemIdOf(StreetScenes::House1, House1Items::Broom);
}

bool ItemBlotSweepArea::TriggerAction(Ref<ItemDraggable>, bool, std::optional<Vec2>) {
    return false;
}
