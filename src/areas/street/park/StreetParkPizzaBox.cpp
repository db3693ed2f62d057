/*
 * Passes taps, hands and resets on to a door mechanism, which is also asked whether the lid is
 * open, so no second flag is kept here. All of these leave the lid alone while the box is wrapped.
 * Items inside cannot be wrapped until they leave the box again.
 */
#include "areas/street/park/StreetParkPizzaBox.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "content/props/helpers/DoorMechanism.h"

void StreetParkPizzaBox::Describe(Type<StreetParkPizzaBox>& type) {
    type.Base<ItemDraggable>().Required("doorMechanism", &StreetParkPizzaBox::doorMechanism);
}

bool StreetParkPizzaBox::IsOpen() const {
    return doorMechanism->IsOpen();
}

void StreetParkPizzaBox::OnItemTap() {
    ItemDraggable::OnItemTap();
    // A tap while the lid is moving is dropped; taking the box in a hand or putting it down does
    // not wait for the animation.
    if (IsWrapped() || doorMechanism->IsAnimating()) return;
    doorMechanism->ToggleDoor(!doorMechanism->IsOpen());
}

void StreetParkPizzaBox::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    if (!IsWrapped()) doorMechanism->ToggleDoor(true);
}

void StreetParkPizzaBox::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    if (!IsWrapped()) doorMechanism->ToggleDoor(false);
}

void StreetParkPizzaBox::Reset() {
    ItemDraggable::Reset();
    // The wrapping is tested after the base reset, so what counts is the state that reset leaves
    // behind.
    if (!IsWrapped()) doorMechanism->ToggleDoor(false, true);
}

void StreetParkPizzaBox::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(data);
    if (!IsWrapped()) doorMechanism->InitializeVisualAndAreas();
}

void StreetParkPizzaBox::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    // What lies in the box is not wrapped on its own.
    if (item) item->EffectManager()->SetCanWrap(false);
}

void StreetParkPizzaBox::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    if (item) item->EffectManager()->SetCanWrap(true);
}
