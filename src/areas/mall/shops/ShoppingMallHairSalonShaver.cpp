/*
 * Keeps the shake, the effect and the sound of the clipper in step by passing every change through
 * `ToggleAnimation`. Drags time themselves from `dragStartT` to tell a tap from a carry, while a
 * holding animal drives the same switch through its dock and sleep events. `parentAnimal`
 * remembers whose events are bound, so that `LeaveAnimal` can unbind them before another animal
 * takes over or on reset.
 */
#include "areas/mall/shops/ShoppingMallHairSalonShaver.h"

#include "content/characters/Animal.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/items/effects/EffectController.h"
#include "engine/timing/Time.h"
#include "engine/tweens/Tweens.h"

void ShoppingMallHairSalonShaver::Describe(Type<ShoppingMallHairSalonShaver>& type) {
    type.Base<ItemHairCutter>()
        .Required("svg", &ShoppingMallHairSalonShaver::svg)
        .Required("effect", &ShoppingMallHairSalonShaver::effect)
        .Optional("tapTriggerTime", &ShoppingMallHairSalonShaver::tapTriggerTime);
}

void ShoppingMallHairSalonShaver::ToggleAnimation(bool on) {
    // Being wrapped overrides the request, so no caller can start the clipper inside its wrapping.
    if (IsWrapped()) on = false;
    if (on == isOn) return;
    isOn = on;
    shakeTween.Kill();
    // A killed shake leaves the picture wherever it had got to, so it is put back before either
    // state begins.
    svg->SetLocalPosition(Vec3(0));
    if (!on) {
        effect->Stop();
        sound.StopAsItem();
        return;
    }
    shakeTween = Tweens::ShakePosition(svg, Vec3(0.1f, 0.1f, 0), 1, 1000)
                     .SetLoops(Tween::Endless, LoopType::Yoyo)
                     .SetOwner(this);
    effect->Play();
    sound.PlayAsItem(std::string_view(soundName), Self());
}

void ShoppingMallHairSalonShaver::TryStartPlaying() {
    ToggleAnimation(!IsWrapped());
}

void ShoppingMallHairSalonShaver::StopPlaying() {
    ToggleAnimation(false);
}

void ShoppingMallHairSalonShaver::HandleOnDragStartSpecificActions() {
    ItemHairCutter::HandleOnDragStartSpecificActions();
    dragStartT = Time::Now();
}

void ShoppingMallHairSalonShaver::HandleOnDraggingSpecificActions() {
    ItemHairCutter::HandleOnDraggingSpecificActions();
    // With the default of 0.2, a drag of 0.15 seconds starts nothing here and one of 0.25 does.
    // The check on `isOn` leaves a clipper alone that was already buzzing when picked up.
    if (!isOn && dragStartT >= 0 && Time::Now() - dragStartT > tapTriggerTime) ToggleAnimation(true);
}

void ShoppingMallHairSalonShaver::HandleOnDragEndSpecificActions() {
    const bool tapped = dragStartT >= 0 && Time::Now() - dragStartT <= tapTriggerTime;
    // A tap flips the state from before the drag, since dragging has not yet switched it on within
    // the tap time. After a longer drag the result is off.
    ToggleAnimation(tapped && !isOn);
    dragStartT = -1;
    ItemHairCutter::HandleOnDragEndSpecificActions();
}

void ShoppingMallHairSalonShaver::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemHairCutter::HandleOnAttachedToAnimalHand(animal);
    // Must come before `parentAnimal` is overwritten, or the previous animal's events would stay
    // bound.
    LeaveAnimal();
    parentAnimal = animal;
    if (!animal) return;
    animal->OnAttachToDock.Bind(this, &ShoppingMallHairSalonShaver::StopPlaying);
    animal->OnDettachFromDock.Bind(this, &ShoppingMallHairSalonShaver::TryStartPlaying);
    animal->OnAnimalSleep.Bind(this, &ShoppingMallHairSalonShaver::StopPlaying);
    animal->OnAnimalWeekUp.Bind(this, &ShoppingMallHairSalonShaver::TryStartPlaying);
    if (animal->Parent().Is<AnimalDock>())
        StopPlaying();
    else
        TryStartPlaying();
}

void ShoppingMallHairSalonShaver::HandleOnDetachedFromAnimalHand() {
    ItemHairCutter::HandleOnDetachedFromAnimalHand();
    LeaveAnimal();
}

void ShoppingMallHairSalonShaver::LeaveAnimal() {
    // The field is cleared first, so a second call finds no animal and does nothing.
    const Ref<Animal> animal = std::exchange(parentAnimal, nullptr);
    if (!animal) return;
    for (Event<>* event :
         {&animal->OnAttachToDock, &animal->OnAnimalSleep, &animal->OnDettachFromDock, &animal->OnAnimalWeekUp})
        event->RemoveAll(this);
}

void ShoppingMallHairSalonShaver::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemHairCutter::OnWrapEffectToggled(wrapped, bySaveData);
    ToggleAnimation(false);
}

void ShoppingMallHairSalonShaver::ToggleObject(ObjectState state, bool withChildren) {
    // Read before the base call, so that the state from before the toggle decides, whatever that
    // call switches.
    const bool wasOn = isOn;
    ItemHairCutter::ToggleObject(state, withChildren);
    ToggleAnimation(wasOn && state == ObjectState::Active);
}

void ShoppingMallHairSalonShaver::OnDeactivated() {
    ItemHairCutter::OnDeactivated();
    ToggleAnimation(false);
}

void ShoppingMallHairSalonShaver::Reset() {
    ItemHairCutter::Reset();
    ToggleAnimation(false);
    LeaveAnimal();
    dragStartT = -1;
}
