/*
 * Ties an effect to whoever holds the item. Being taken in a hand subscribes to the holder's
 * events: docking and falling asleep stop the effect, undocking and waking try to start it.
 * Letting go, a reset or a change of wrapping ends the subscriptions. They are found again through
 * parentAnimal, so that field must change together with them.
 */
#include "areas/street/police_station/ItemHeldEffect.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/items/effects/EffectController.h"

void ItemHeldEffect::Describe(Type<ItemHeldEffect>& type) {
    type.Base<ItemDraggable>().Required("effect", &ItemHeldEffect::effect);
}

void ItemHeldEffect::Reset() {
    ItemDraggable::Reset();
    CleanAnimalEvent();
}

void ItemHeldEffect::OnObjectDestroyed() {
    if (!Engine::IsQuitting()) CleanAnimalEvent();
}

void ItemHeldEffect::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    // Comes before the checks, because they and CanPlay read the parentAnimal set here.
    ListenToAnimalEvent(animal);
    if (!IsHolderDocked() && IsHolderAwake()) TryPlayEffect();
}

void ItemHeldEffect::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    StopEffect();
    CleanAnimalEvent();
}

void ItemHeldEffect::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    StopEffect();
    CleanAnimalEvent();
}

void ItemHeldEffect::ListenToAnimalEvent(Ref<Animal> animal) {
    // The old holder's events are dropped first, since the next line overwrites the only reference
    // to it kept here.
    if (parentAnimal != animal) CleanAnimalEvent();
    parentAnimal = animal;
    if (!animal) return;
    animal->OnAttachToDock.Bind(this, &ItemHeldEffect::StopEffect);
    animal->OnDettachFromDock.Bind(this, &ItemHeldEffect::TryPlayEffect);
    animal->OnAnimalSleep.Bind(this, &ItemHeldEffect::StopEffect);
    animal->OnAnimalWeekUp.Bind(this, &ItemHeldEffect::TryPlayEffect);
}

void ItemHeldEffect::CleanAnimalEvent() {
    // The field is emptied as it is read, so a repeated call finds no holder and returns.
    const Ref<Animal> animal = std::exchange(parentAnimal, nullptr);
    if (!animal) return;
    for (Event<>* event :
         {&animal->OnAttachToDock, &animal->OnDettachFromDock, &animal->OnAnimalSleep, &animal->OnAnimalWeekUp})
        event->RemoveAll(this);
}

bool ItemHeldEffect::IsHolderDocked() const {
    return parentAnimal && parentAnimal->Parent().Is<AnimalDock>();
}

bool ItemHeldEffect::IsHolderAwake() const {
    const auto limbs = parentAnimal ? parentAnimal->GetAnimalLimpManager() : nullptr;
    // With no holder or no limb manager this answers awake; CanPlay still refuses to start without
    // a holder.
    return !limbs || limbs->CurrentPose() != AnimalPose::Sleep;
}

void ItemHeldEffect::TryPlayEffect() {
    if (CanPlay()) effect->Play();
}

void ItemHeldEffect::StopEffect() {
    effect->Stop();
}
