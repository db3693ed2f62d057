/*
 * Keeps food and other things apart on one plate by comparing a newcomer with the first item held,
 * then places each by its kind.
 */
#include "areas/street/new_year/StreetDumplingPlateArea.h"

#include "core/items/food/ItemConsumable.h"

void StreetDumplingPlateArea::Describe(Type<StreetDumplingPlateArea>& type) {
    type.Base<ActionAreaAttach>().Required("itemAttachPoint", &StreetDumplingPlateArea::itemAttachPoint);
}

bool StreetDumplingPlateArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    // An empty plate takes either kind, subject to the base rules. Comparing with the front item
    // is enough, since a second kind is refused while one is held.
    if (const auto held = PossessedObjects(); !held.empty()) {
        const bool isFood = item.Is<ItemConsumable>();
        const bool holdsFood = held.front().Is<ItemConsumable>();
        if (isFood != holdsFood) return false;
    }
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

void StreetDumplingPlateArea::PositionItem(Ref<ItemDraggable> item, bool useTween,
                                           std::optional<Vec2> desiredPosition) {
    if (item.Is<ItemConsumable>()) return ActionAreaAttach::PositionItem(item, useTween, desiredPosition);
    ParentItem(item, Self());
    // The desired position is not used here; only food is placed by it.
    PlaceItemAt(item, useTween, Vec2(itemAttachPoint->Position()));
}
