/*
 * Keeps a toy's animation and ticking in line with its state: both run once it is unpacked and
 * unwrapped, and rest while an animal holds it. Several events can start or stop the sound, so
 * they all go through PlaySound and StopSound, which share one sound id, -1 when there is none.
 */
#include "areas/pets/fairytale_ride/FairytaleRideWoodPileItem.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemSoundManager.h"

void FairytaleRideWoodPileItem::Describe(Type<FairytaleRideWoodPileItem>& type) {
    type.Base<ItemPackable>().Required("toyAnimation", &FairytaleRideWoodPileItem::toyAnimation);
}

void FairytaleRideWoodPileItem::PlaySound() {
    if (inAnimalHand) return;
    // Only one id is remembered, so a sound already running must be stopped before its id is
    // overwritten.
    StopSound();
    soundId = ItemSoundManager::Instance()->PlayCustomItemSound("Clock"_sound, Self(), true);
}

void FairytaleRideWoodPileItem::StopSound() {
    if (soundId < 0) return;
    ItemSoundManager::Instance()->StopCustomItemSound(soundId);
    soundId = -1;
}

void FairytaleRideWoodPileItem::UpdateVisual() {
    ItemPackable::UpdateVisual();
    // A held toy was already stilled when it was attached, and a wrapped one is silenced by
    // OnWrapEffectToggled.
    if (inAnimalHand || IsWrapped() || !toyAnimation) return;
    if (IsPacked()) {
        toyAnimation->Stop();
        StopSound();
    } else {
        toyAnimation->Restart();
        PlaySound();
    }
}

void FairytaleRideWoodPileItem::OnWrapEffectToggled(bool wrapped, bool fromSaveData) {
    ItemPackable::OnWrapEffectToggled(wrapped, fromSaveData);
    if (wrapped)
        StopSound();
    else if (!IsPacked())
        PlaySound();
}

void FairytaleRideWoodPileItem::ToggleObject(ObjectState state, bool withChildren) {
    ItemPackable::ToggleObject(state, withChildren);
    if (state == ObjectState::Active) {
        // The hand is not checked here because PlaySound refuses by itself while the toy is held.
        if (!IsPacked() && !IsWrapped()) PlaySound();
    } else {
        StopSound();
    }
}

void FairytaleRideWoodPileItem::Reset() {
    ItemPackable::Reset();
    inAnimalHand = false;
    StopSound();
}

void FairytaleRideWoodPileItem::OnDeactivated() {
    ItemPackable::OnDeactivated();
    StopSound();
}

void FairytaleRideWoodPileItem::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemPackable::HandleOnAttachedToAnimalHand(animal);
    inAnimalHand = true;
    if (toyAnimation) {
        toyAnimation->Stop();
        // Stopping alone could leave the toy in mid-movement, so it is put back to its first
        // frame.
        toyAnimation->UpdateFrame(0);
    }
    StopSound();
}

void FairytaleRideWoodPileItem::HandleOnDetachedFromAnimalHand() {
    ItemPackable::HandleOnDetachedFromAnimalHand();
    // Must be cleared before UpdateVisual, which returns early for a held toy and would leave it
    // still and silent.
    inAnimalHand = false;
    UpdateVisual();
}
