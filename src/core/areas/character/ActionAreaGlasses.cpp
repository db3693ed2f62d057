/*
 * Narrows the swap area to ItemGlasses and leaves the attaching to it, adding a placement by the
 * glasses' centre point and a ban on wrapping while they are held.
 */
#include "core/areas/character/ActionAreaGlasses.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/items/wearables/ItemGlasses.h"

void ActionAreaGlasses::Describe(Type<ActionAreaGlasses>& type) {
    type.Base<ActionAreaSwap>();
}

void ActionAreaGlasses::InitializeIgnoredAreaList() {
    ignoreList = {&TypeOf<ActionAreaSwap>()};
}

bool ActionAreaGlasses::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return item.Is<ItemGlasses>() && ActionAreaSwap::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaGlasses::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2>) {
    ParentItem(item, Self());
    Vec2 localTarget = Self()->WorldToLocal(SlotAttachPoint()->Position());
    // Shifts the target so that the centre point, not the item's origin, meets the attach point:
    // local y 1.0 with a centre of 0.2 gives 0.8.
    localTarget.y -= item.Cast<ItemGlasses>()->GetGlassCenterPoint();
    PlaceItemAt(item, useTween, Self()->LocalToWorld(localTarget));
}

void ActionAreaGlasses::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaSwap::OnItemPositioned(item);
    // Holds is read after the base call, so glasses that did not stay here can still be wrapped.
    if (const auto effects = item->EffectManager()) effects->SetCanWrap(!Holds(item));
}

void ActionAreaGlasses::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaSwap::OnActionInterrupted(item);
    if (const auto effects = item->EffectManager()) effects->SetCanWrap(true);
}
