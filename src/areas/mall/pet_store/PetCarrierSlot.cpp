/*
 * Turns a tweened placement into a timed entry: PositionItem hands it to DelayPositionAnimal,
 * which opens the door if needed and queues Enter, and Enter shuts the door and lets the base
 * class place the item. The members entering and enteringPosition hold the pending entry, so that
 * SettleBeforeSaving can finish it at once. OnActionInterrupted drops it. A placement without a
 * tween goes straight to the base class.
 */
#include "areas/mall/pet_store/PetCarrierSlot.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/mall/pet_store/PetShopSmallDoorAnimation.h"
#include "engine/tweens/Tweens.h"

void PetCarrierSlot::Describe(Type<PetCarrierSlot>& type) {
    type.Base<ActionAreaAttachSlot>().Required("door", &PetCarrierSlot::door);
}

void PetCarrierSlot::Initialize() {
    ActionAreaAttachSlot::Initialize();
    SettleAtEverySave();
}

void PetCarrierSlot::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    if (!useTween) return ActionAreaAttachSlot::PositionItem(item, false, desiredPosition);
    DelayPositionAnimal(item, true, desiredPosition);
}

void PetCarrierSlot::DelayPositionAnimal(Ref<ItemDraggable> item, bool useTween,
                                         const std::optional<Vec2>& desiredPosition) {
    // A new entry replaces one that is still waiting, whose callback must not run later.
    entrySequence.Kill();
    entering = item;
    enteringPosition = desiredPosition;
    entrySequence = Tweens::Sequence(this);
    if (!door->IsOpen()) {
        door->Toggle();
        // Only a shut door costs the 0.45 second wait; with an open one Enter is due at once.
        entrySequence.AppendInterval(OpeningSeconds);
    }
    // The last interval keeps IsEntering true for one more step after Enter has run.
    entrySequence
        .AppendCallback({this, [this, item, useTween, desiredPosition] { Enter(item, useTween, desiredPosition); }})
        .AppendInterval(Time::StepSeconds);
}

void PetCarrierSlot::Enter(Ref<ItemDraggable> item, bool useTween, const std::optional<Vec2>& desiredPosition) {
    entering = nullptr;
    // Ignored while the door is still opening: then it stays open.
    if (door->IsOpen()) door->Toggle();
    // The item may have been taken out during the wait, so it is placed only if the slot still
    // holds it.
    if (item && Holds(item)) ActionAreaAttachSlot::PositionItem(item, useTween, desiredPosition);
}

void PetCarrierSlot::SettleBeforeSaving() {
    if (const Ref<ItemDraggable> item = entering) {
        // Without the kill, the queued callback would run Enter a second time and could toggle the
        // door again.
        entrySequence.Kill();
        Enter(item, false, enteringPosition);
    }
    ActionAreaAttachSlot::SettleBeforeSaving();
}

void PetCarrierSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    if (const auto pet = item.As<ItemPet>()) pet->GetPetVisual()->ToggleHatVisual(false);
}

void PetCarrierSlot::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    entrySequence.Kill();
    entering = nullptr;
    if (const auto pet = item.As<ItemPet>()) pet->GetPetVisual()->ToggleHatVisual(true);
}

void PetCarrierSlot::ToggleArea(ObjectState state, bool withChildren) {
    // Any state but hiding is worked out afresh: a request for Active with the door shut on a pet
    // becomes InActive, and a request for InActive with the door open becomes Active.
    if (state != ObjectState::InActiveAndHiding)
        state = !door->IsOpen() && !IsEmpty() ? ObjectState::InActive : ObjectState::Active;
    ActionAreaAttachSlot::ToggleArea(state, withChildren);
}
