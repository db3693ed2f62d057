/*
 * Runs the wand's bubbles and sound from drags, taps, wrapping and resets. Each route ends in
 * ToggleEffect, the one place that changes isPlayingEffect, so a tap can invert that flag and a
 * drag can test it. A drag counts only once IsLongDrag finds that it has lasted longer than
 * tapTriggerTime.
 */
#include "areas/mall/pet_store/MallPetStoreBubbleBlower.h"

#include "content/items/effects/EffectController.h"

void MallPetStoreBubbleBlower::Describe(Type<MallPetStoreBubbleBlower>& type) {
    type.Base<ItemDraggable>()
        .Required("particle", &MallPetStoreBubbleBlower::particle)
        .Optional("tapTriggerTime", &MallPetStoreBubbleBlower::tapTriggerTime)
        .Action("ToggleEffect", &MallPetStoreBubbleBlower::ToggleEffect);
}

bool MallPetStoreBubbleBlower::IsLongDrag() const {
    // With the default of 0.2, a drag begun at 10.0 is not yet long at 10.1 but is at 10.3. With
    // no drag running the answer is false.
    return dragStartT && Time::Now() - *dragStartT > tapTriggerTime;
}

void MallPetStoreBubbleBlower::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    dragStartT = Time::Now();
}

void MallPetStoreBubbleBlower::HandleOnDraggingSpecificActions() {
    if (!isPlayingEffect && IsLongDrag()) ToggleEffect(true);
    ItemDraggable::HandleOnDraggingSpecificActions();
}

void MallPetStoreBubbleBlower::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    // A short drag leaves the effect as it was; a long one also ends bubbles that a tap had
    // started. The start time is cleared last because IsLongDrag reads it.
    if (isPlayingEffect && IsLongDrag()) ToggleEffect(false);
    dragStartT.reset();
}

void MallPetStoreBubbleBlower::OnItemTap() {
    ItemDraggable::OnItemTap();
    ToggleEffect(!isPlayingEffect);
}

void MallPetStoreBubbleBlower::ToggleEffect(bool isOn) {
    isPlayingEffect = isOn;
    // While wrapped, even a request to switch on stops both the particles and the sound.
    if (!isOn || IsWrapped()) {
        particle->Stop();
        sound.StopAsItem();
        return;
    }
    particle->Play();
    if (!customSounds.empty() && !sound.IsTracked()) sound.Play(PropSound::ItemPlayer(), customSounds.front(), Self());
}

void MallPetStoreBubbleBlower::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    if (state != ObjectState::Active) ToggleEffect(false);
}

void MallPetStoreBubbleBlower::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    // The effect is off after wrapping and after unwrapping alike.
    ToggleEffect(false);
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
}

void MallPetStoreBubbleBlower::Reset() {
    ItemDraggable::Reset();
    ToggleEffect(false);
}
