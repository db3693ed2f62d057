/*
 * Changes a big balloon into the special one shortly after it settles in the hat. Triggering hides
 * its line, positioning starts a short timer, and the timer swaps the level and lets the balloon
 * rise. Taking an item out cancels the timer. Other items that the slot accepts are simply held.
 */
#include "areas/mall/shops/Floor4MagicHatArea.h"

#include "areas/mall/shops/MallFloor4BalloonItem.h"
#include "common/timing/InvokeHelper.h"

void Floor4MagicHatArea::Describe(Type<Floor4MagicHatArea>& type) {
    type.Base<ActionAreaAttachSlot>();
}

bool Floor4MagicHatArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus) && !item->IsWrapped();
}

void Floor4MagicHatArea::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionTriggered(item);
    if (const auto balloon = item.As<MallFloor4BalloonItem>(); balloon && balloon->IsBig())
        balloon->SetLineState(false);
}

void Floor4MagicHatArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    const auto balloon = item.As<MallFloor4BalloonItem>();
    if (!balloon || !balloon->IsBig()) return;
    // One timer serves the hat, so an older change is dropped before a new one is set.
    magic.Cancel();
    magic = InvokeHelper::Invoke<Ref<ItemDraggable>>({this, &Floor4MagicHatArea::Transform}, item, MagicDelay);
}

void Floor4MagicHatArea::Transform(Ref<ItemDraggable> item) {
    const auto balloon = item.As<MallFloor4BalloonItem>();
    // The item was bound when the timer started, so make sure that the hat still holds it.
    if (!balloon || !Holds(item)) return;
    // Starts one unit down, and the tween below brings it up to local height 0 in 0.2 seconds.
    balloon->Self()->SetLocalPosition(Vec3(0, -1, 0));
    balloon->ChangeBalloonLevel(BalloonLevelEnum::Special, true);
    Tweens::Move(balloon->Self(), Axis::Y, 0, RiseSeconds, Space::Local).SetEase(Ease::OutQuart);
}

void Floor4MagicHatArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    magic.Cancel();
    ActionAreaAttachSlot::OnActionInterrupted(item);
    // Applies the level that the balloon has by now: the old one if it left before the change,
    // Special if after.
    if (const auto balloon = item.As<MallFloor4BalloonItem>())
        balloon->ChangeBalloonLevel(balloon->CurrentBalloonLevel(), true);
}
