/*
 * Starts and stops the dryer's particles and sound, mainly from the drag callbacks and from the
 * events of the animal whose hand holds it. While parentAnimal is set and not docked, StopPlaying
 * does nothing, so the end of a drag leaves the dryer running. ForceStopPlaying skips that test.
 * LeaveAnimal has to undo the four event bindings before parentAnimal is replaced, or the former
 * holder would go on driving the dryer.
 */
#include "areas/mall/pet_store/MallPetStoreHairDryer.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/items/effects/EffectController.h"

void MallPetStoreHairDryer::Describe(Type<MallPetStoreHairDryer>& type) {
    type.Base<ItemDraggable>()
        .Required("particle", &MallPetStoreHairDryer::particle)
        .Optional("soundName", &MallPetStoreHairDryer::soundName);
}

void MallPetStoreHairDryer::OnFrame() {
    // TryStartPlaying does not test for a dock, so a start made while docked, by a drag or by
    // waking, is ended here.
    if (isOn && IsDocked()) StopPlaying();
}

void MallPetStoreHairDryer::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    TryStartPlaying();
}

void MallPetStoreHairDryer::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    StopPlaying();
}

void MallPetStoreHairDryer::TryStartPlaying() {
    if (IsWrapped()) return;
    if (!particle->IsPlaying()) particle->Play();
    // The exchange returns the former value, so a repeated start can revive the particles but does
    // not start the sound again.
    if (std::exchange(isOn, true)) return;
    sound.PlayAsItem(soundName, Self());
}

void MallPetStoreHairDryer::StopPlaying() {
    if (!parentAnimal || IsDocked()) ForceStopPlaying();
}

void MallPetStoreHairDryer::ForceStopPlaying() {
    isOn = false;
    sound.StopAsItem();
    particle->Stop();
}

bool MallPetStoreHairDryer::IsDocked() const {
    return parentAnimal && parentAnimal->Parent().Is<AnimalDock>();
}

bool MallPetStoreHairDryer::IsAwake() const {
    const auto limbs = parentAnimal ? parentAnimal->GetAnimalLimpManager() : nullptr;
    // With no animal, or one without a limb manager, this counts as awake; only the Sleep pose
    // says otherwise.
    return !limbs || limbs->CurrentPose() != AnimalPose::Sleep;
}

void MallPetStoreHairDryer::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    // Comes before the assignment, since LeaveAnimal unbinds from whatever parentAnimal still
    // points to.
    if (animal != parentAnimal) LeaveAnimal();
    parentAnimal = animal;
    if (!animal) return;
    animal->OnAttachToDock.Bind(this, &MallPetStoreHairDryer::StopPlaying);
    animal->OnDettachFromDock.Bind(this, &MallPetStoreHairDryer::TryStartPlaying);
    animal->OnAnimalSleep.Bind(this, &MallPetStoreHairDryer::ForceStopPlaying);
    animal->OnAnimalWeekUp.Bind(this, &MallPetStoreHairDryer::TryStartPlaying);
    if (!IsDocked() && IsAwake()) TryStartPlaying();
}

void MallPetStoreHairDryer::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    ForceStopPlaying();
    LeaveAnimal();
}

// A wrapped or pooled dryer stops for good: held by an awake character, the milder stop would leave it blowing.
void MallPetStoreHairDryer::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ForceStopPlaying();
    LeaveAnimal();
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
}

void MallPetStoreHairDryer::Reset() {
    ItemDraggable::Reset();
    ForceStopPlaying();
    LeaveAnimal();
}

void MallPetStoreHairDryer::OnObjectDestroyed() {
    // While the engine is quitting, the particles and the sound are left alone.
    if (!Engine::IsQuitting()) ForceStopPlaying();
}

void MallPetStoreHairDryer::LeaveAnimal() {
    // A second call finds null and returns, so callers need not check for a holder first.
    const Ref<Animal> animal = std::exchange(parentAnimal, nullptr);
    if (!animal) return;
    for (Event<>* event :
         {&animal->OnAttachToDock, &animal->OnAnimalSleep, &animal->OnDettachFromDock, &animal->OnAnimalWeekUp})
        event->RemoveAll(this);
}
