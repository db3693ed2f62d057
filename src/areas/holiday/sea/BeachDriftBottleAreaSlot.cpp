/*
 * Controls what may enter the bottle and how large it is inside. Entry can be shut off by a flag,
 * and an open map is refused. Items other than the map shrink to 0.45 on entry and return to 1
 * when the action is interrupted.
 */
#include "areas/holiday/sea/BeachDriftBottleAreaSlot.h"

#include "areas/holiday/sea/BeachDriftBottleMap.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float InsideScale = 0.45f;
constexpr float ShrinkSeconds = 1;

} // namespace

void BeachDriftBottleAreaSlot::Describe(Type<BeachDriftBottleAreaSlot>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("canItemTriggeState", &BeachDriftBottleAreaSlot::_canItemTriggeState);
}

bool BeachDriftBottleAreaSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!_canItemTriggeState) return false;
    // Only an open map is stopped here; a rolled-up one still has to pass the ordinary slot rules.
    if (const auto map = item.As<BeachDriftBottleMap>(); map && map->IsOpen()) return false;
    return ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

void BeachDriftBottleAreaSlot::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionTriggered(item);
    if (!item.Is<BeachDriftBottleMap>()) Tweens::Scale(item->Self(), InsideScale, ShrinkSeconds);
}

void BeachDriftBottleAreaSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // An item already shrunk to 0.45 is under the limit and gets no second tween, while one still
    // at 1 shrinks now. The limit must stay above InsideScale for this to hold.
    if (!item.Is<BeachDriftBottleMap>() && item->Self()->LocalScale().y > 0.5f)
        Tweens::Scale(item->Self(), InsideScale, ShrinkSeconds);
}

void BeachDriftBottleAreaSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    if (!item.Is<BeachDriftBottleMap>()) Tweens::Scale(item->Self(), 1.f, ShrinkSeconds);
}
