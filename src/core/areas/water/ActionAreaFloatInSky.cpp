/*
 * Admits only big balloons and lets them rest as if on water, using the diving area's placement
 * with a surface that may be moved to the destroy point. A balloon that becomes wrapped is let go
 * and sent to find another place.
 */
#include "core/areas/water/ActionAreaFloatInSky.h"

#include "core/areas/ActionAreaDestroy.h"
#include "core/items/ItemDraggable.h"

void ActionAreaFloatInSky::Describe(Type<ActionAreaFloatInSky>& type) {
    type.Base<ActionAreaDiving>()
        .Optional("destoryPoint", &ActionAreaFloatInSky::destoryPoint)
        .Optional("canDestory", &ActionAreaFloatInSky::canDestory);
}

bool ActionAreaFloatInSky::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    const auto balloon = item.As<IBalloon>();
    return balloon && balloon->IsBigBalloon() && ActionAreaDiving::CanItemTriggerArea(item, ignoreActiveStatus);
}

void ActionAreaFloatInSky::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    // Must come before the base call, which reads the resting height from seaSurface.
    if (canDestory && destoryPoint) seaSurface->SetPosition(destoryPoint->Position());
    ActionAreaDiving::PositionItem(item, useTween, desiredPosition);
}

void ActionAreaFloatInSky::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaDiving::OnItemPositioned(item);
    if (canDestory) OrphanStack(item);
}

void ActionAreaFloatInSky::OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) {
    if (!wrapped) return ActionAreaDiving::OnItemWrapped(item, wrapped, fromSaveData);
    // Let go first, so that the balloon is free when it looks for a new holder.
    InterruptAction(item);
    item->TryToAttach({}, std::nullopt, true);
}
