/*
 * Hangs a costume on a swap slot with its neck at the attach point; other items hang by their
 * origin.
 */
#include "core/areas/character/ActionAreaClothesHanger.h"

#include "content/items/wearables/ItemWearable.h"

void ActionAreaClothesHanger::Describe(Type<ActionAreaClothesHanger>& type) {
    type.Base<ActionAreaSwap>();
}

bool ActionAreaClothesHanger::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return ActionAreaSwap::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaClothesHanger::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    ParentItem(item, Self());
    item->Self()->SetLocalEuler(Vec3(0));
    const auto costume = item.As<ItemWearable>();
    // The offset is subtracted to find the origin: with the attach point at (2, 5) and a neck
    // offset of (0, 1), the origin goes to (2, 4).
    const Vec2 neck = costume ? Vec2(costume->HangerAttachOffset()) : Vec2(0);
    PlaceItemAt(item, useTween, Vec2(SlotAttachPoint()->Position()) - neck);
}
