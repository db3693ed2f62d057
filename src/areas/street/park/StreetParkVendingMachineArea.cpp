/*
 * Stores items at a set of points and sends the first of them out on demand. An item put in is
 * placed at its point and made inactive. DropItem moves it to the exit, and OnDropped then makes
 * it active and hands it to targetActionArea if that area accepts it. The flag isTweening covers
 * the time of the move, so that drops do not overlap.
 */
#include "areas/street/park/StreetParkVendingMachineArea.h"

#include "common/sound/SoundName.h"
#include "common/sound/SoundPlayer.h"
#include "content/items/effects/EffectController.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/tweens/Tweens.h"

namespace {

/// The puff comes a little before the item lands.
constexpr float CloudLead = 0.2f;

} // namespace

void StreetParkVendingMachineArea::Describe(Type<StreetParkVendingMachineArea>& type) {
    type.Base<ActionAreaAttach>()
        .Optional("duration", &StreetParkVendingMachineArea::duration)
        .Required("targetActionArea", &StreetParkVendingMachineArea::targetActionArea)
        .Required("exitPoint", &StreetParkVendingMachineArea::exitPoint)
        .Required("positionPoints", &StreetParkVendingMachineArea::positionPoints)
        .Optional("cloudEffect", &StreetParkVendingMachineArea::cloudEffect)
        .Action("DropItem", &StreetParkVendingMachineArea::DropItem);
}

void StreetParkVendingMachineArea::Initialize() {
    ActionAreaAttach::Initialize();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &StreetParkVendingMachineArea::ArrangItems);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overridden with this signature
bool StreetParkVendingMachineArea::TriggerAction(Ref<ItemDraggable> item, bool useTween,
                                                 std::optional<Vec2> desiredPosition) {
    // Each point holds one item: with three points and three items inside, 3 >= 3 turns the fourth
    // away before the base class acts on it.
    if (PossessedCount() >= Capacity()) return false;
    return ActionAreaAttach::TriggerAction(item, useTween, desiredPosition);
}

void StreetParkVendingMachineArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    // Item i belongs at point i, so every arrival places the whole list again, not just the new
    // item.
    ArrangItems();
    item->ToggleObjectChecked(ObjectState::InActive, true);
}

void StreetParkVendingMachineArea::ArrangItems() {
    const auto items = PossessedItems();
    // Stops at the end of the shorter list: with five items and four points, the fifth is not
    // moved.
    for (int i = 0; i < Count(items) && i < Capacity(); ++i)
        items[i]->Self()->SetPosition(positionPoints[i]->Position());
}

void StreetParkVendingMachineArea::DropItem() {
    const Ref<ItemDraggable> item = FirstItem();
    if (isTweening || !item) return;
    if (const auto scene = LocalSceneManager::Find()) scene->GetSoundPlayer()->Play("VendingMachine"_sound, Self());
    // With the default duration of 0.8 this passes 0.6. A duration below 0.2 would give a negative
    // value, which is raised to 0.
    if (cloudEffect) cloudEffect->Play(std::max(0.f, duration - CloudLead));
    isTweening = true;
    Tweens::Move(item->Self(), exitPoint->Position(), duration).OnComplete({this, [this, item] { OnDropped(item); }});
}

void StreetParkVendingMachineArea::OnDropped(Ref<ItemDraggable> item) {
    // Cleared before the checks below, so that neither early return can block later drops.
    isTweening = false;
    if (!item) return;
    item->ToggleObjectChecked(ObjectState::Active, true);
    // The target is asked before InterruptAction is called, so an item it refuses is left active
    // at the exit and is not passed on.
    if (!targetActionArea->CanItemTriggerArea(item, false)) return;
    InterruptAction(item);
    targetActionArea->TriggerAction(item, true);
}
