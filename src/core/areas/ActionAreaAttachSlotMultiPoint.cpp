/*
 * Picks the attach point by the item's size and otherwise places the item as a plain slot does.
 */
#include "core/areas/ActionAreaAttachSlotMultiPoint.h"

#include "core/items/ItemDraggable.h"

void ActionAreaAttachSlotMultiPointSettings::Describe(Type<ActionAreaAttachSlotMultiPointSettings>& type) {
    type.Optional("acceptedItemSizes", &ActionAreaAttachSlotMultiPointSettings::acceptedItemSizes)
        .Optional("slotAttachPoint", &ActionAreaAttachSlotMultiPointSettings::slotAttachPoint);
}

void ActionAreaAttachSlotMultiPoint::Describe(Type<ActionAreaAttachSlotMultiPoint>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("attachPointSettings",
                                               &ActionAreaAttachSlotMultiPoint::attachPointSettings);
}

Ref<Object> ActionAreaAttachSlotMultiPoint::GetSlotAttachPoint(Ref<ItemDraggable> item) const {
    // The first entry that accepts the size wins, so order matters where entries overlap. An entry
    // without a point of its own ends the search too and yields the slot's common point.
    for (const auto& settings : attachPointSettings)
        if (HasFlag(settings.acceptedItemSizes, item->Size()))
            return settings.slotAttachPoint ? settings.slotAttachPoint : SlotAttachPoint();
    return SlotAttachPoint();
}

// The desired position is ignored, so even a stain goes to the attach point here.
void ActionAreaAttachSlotMultiPoint::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    ParentItem(item, ItemParent());
    PlaceItemAt(item, useTween, Vec2(GetSlotAttachPoint(item)->Position()) + GetAnimalTargetPositionOffset(item));
}
