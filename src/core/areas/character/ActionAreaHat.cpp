/*
 * Puts two refusals in front of the swap area: the filter turns away some carriers with a rider,
 * and the action turns away listed item ids.
 */
#include "core/areas/character/ActionAreaHat.h"

#include "core/areas/character/IAnimalCarrier.h"
#include "core/items/ItemDraggable.h"

void ActionAreaHat::Describe(Type<ActionAreaHat>& type) {
    type.Base<ActionAreaSwap>().Optional("blockedItems", &ActionAreaHat::blockedItems);
}

void ActionAreaHat::InitializeIgnoredAreaList() {
    ignoreList = {&TypeOf<ActionAreaSwap>()};
}

bool ActionAreaHat::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    const auto carrier = item.As<IAnimalCarrier>();
    // An empty carrier passes, as does one that may be worn with its rider; the base filter then
    // decides.
    if (carrier && carrier->IsAnimalInside() && !carrier->CanBeWornWithAnimal()) return false;
    return ActionAreaSwap::CanItemTriggerArea(item, ignoreActiveStatus);
}

bool ActionAreaHat::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    // The list is checked here and not in this class's filter, so a blocked item can pass
    // CanItemTriggerArea and still be refused.
    if (!item || Contains(blockedItems, item->ItemId())) return false;
    return ActionAreaSwap::TriggerAction(item, useTween, desiredPosition);
}

void ActionAreaHat::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    ParentItem(item, ItemParent());
    PlaceItemAt(item, useTween, SlotAttachPoint()->Position());
}
