/*
 * Keeps one item at an attach point. An offered item passes the base area's checks, is parented
 * and placed, moves there by tween and reports its arrival to OnItemPositioned. Stains are the
 * exception: they go in whatever the filters or the occupant say. Forced and ordinary placements
 * share this path and differ by a flag that silences the chair sound.
 */
#include "core/areas/ActionAreaAttachSlot.h"

#include "content/characters/Animal.h"
#include "content/props/PropSound.h"
#include "core/items/ItemSoundManager.h"
#include "core/items/ItemTweener.h"
#include "core/items/food/ItemBlot.h"

void ActionAreaAttachSlot::Describe(Type<ActionAreaAttachSlot>& type) {
    type.Base<ActionAreaAttach>()
        .Optional("slotAttachPoint", &ActionAreaAttachSlot::slotAttachPoint)
        .Optional("itemParent", &ActionAreaAttachSlot::itemParent)
        .Optional("attachSound", &ActionAreaAttachSlot::attachSound)
        .Optional("dettachSound", &ActionAreaAttachSlot::dettachSound);
}

void ActionAreaAttachSlot::Initialize() {
    ActionAreaAttach::Initialize();
    sortAbsoluteInside = false;
    // From here on an unset attach point is the area's own object. The item parent gets no such
    // default, so read it through ItemParent().
    slotAttachPoint = SlotAttachPoint();
}

bool ActionAreaAttachSlot::IsSlotTaken() const {
    return !IsEmpty();
}

bool ActionAreaAttachSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (item.Is<ItemBlot>()) return true;
    return ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus) && !IsSlotTaken();
}

bool ActionAreaAttachSlot::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    if (!item) return false;
    forceTrigger = false;
    // The qualified call leaves out this class's IsSlotTaken test, so an item is passed to the
    // fallback area for failing the base checks, not for finding the slot occupied.
    if (!ActionAreaAttach::CanItemTriggerArea(item, false)) return TriggerFallbackArea(item, useTween, desiredPosition);
    return ActionAreaAttach::TriggerAction(item, useTween, desiredPosition);
}

bool ActionAreaAttachSlot::ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition) {
    // Stays set until the next TriggerAction with an item, so an arrival after this call has
    // returned still counts as forced.
    forceTrigger = true;
    return ActionAreaAttach::ForceTriggerAction(item, desiredPosition);
}

void ActionAreaAttachSlot::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    ParentItem(item, ItemParent());
    // A stain stays where it was dropped, if that place is known; anything else goes to the attach
    // point.
    const Vec2 target = item.Is<ItemBlot>() && desiredPosition ? *desiredPosition : Vec2(SlotAttachPoint()->Position());
    PlaceItemAt(item, useTween, target + GetAnimalTargetPositionOffset(item));
}

Vec2 ActionAreaAttachSlot::LandingPoint(Ref<ItemDraggable> item) {
    return Vec2(SlotAttachPoint()->Position()) + GetAnimalTargetPositionOffset(item);
}

bool ActionAreaAttachSlot::IsSittingDown(Ref<ItemDraggable> item) const {
    return animalPose == AnimalPose::Sit && item.Is<Animal>();
}

void ActionAreaAttachSlot::StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition) {
    const bool isSmooth = isItemTransitionSmooth || IsSittingDown(item);
    // The move runs in the coordinates of the item's parent, so PositionItem has to set that
    // parent first.
    const Tween move = ItemTweener::MoveItemDraggable(item, InParentOf(item, targetPosition), isSmooth,
                                                      {this, &ActionAreaAttachSlot::OnItemPositioned});
    SetPositionSequence(item, WithTurn(item, move));
    // Someone sitting down makes no sound on the way, because the chair sound follows on arrival.
    if (!IsSittingDown(item)) PropSound::PlayOnce(attachSound, Self());
}

void ActionAreaAttachSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    if (!forceTrigger && IsSittingDown(item))
        ItemSoundManager::Instance()->PlayCustomItemSound("ChairSound"_sound, Self());
}

void ActionAreaAttachSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionInterrupted(item);
    if (!Self()->IsDoomed()) PropSound::PlayOnce(dettachSound, Self());
}

void ActionAreaAttachSlot::OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) {
    if (allowWrappedItem) return ActionAreaAttach::OnItemWrapped(item, wrapped, fromSaveData);
    if (!wrapped) return;
    // The item must leave this slot before it looks for another place. Unwrapping needs no such
    // move.
    InterruptAction(item);
    item->TryToAttach({}, std::nullopt, true);
}
