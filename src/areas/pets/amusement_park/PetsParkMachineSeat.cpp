/*
 * Looks after one passenger's belt, face and effect. The ride calls ToggleOperation on its seats,
 * while a passenger arriving or leaving comes in through the slot's overrides; both ways meet in
 * ToggleEffect. An arrival is also reported to the ride through InteractDelegate.
 */
#include "areas/pets/amusement_park/PetsParkMachineSeat.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/items/effects/EffectController.h"

void PetsParkMachineSeat::Describe(Type<PetsParkMachineSeat>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("safetyBelt", &PetsParkMachineSeat::safetyBelt);
}

void PetsParkMachineSeat::Setup(Callback<> callback) {
    InteractDelegate = std::move(callback);
    effect = GetInChildren<EffectController>(Inactive::Include);
    ToggleSafetyBelt(false);
}

void PetsParkMachineSeat::ToggleSafetyBelt(bool on) {
    if (safetyBelt) safetyBelt->SetActive(on);
}

void PetsParkMachineSeat::ToggleEffect(bool on) {
    // Leaves before the smile too, so a seat without an effect never changes its passenger's face
    // from here.
    if (!effect) return;
    const bool taken = IsSlotTaken();
    if (taken) ToggleSmile(on);
    // An empty seat gets Stop even when the ride is running.
    if (taken && on)
        effect->Play();
    else
        effect->Stop();
}

void PetsParkMachineSeat::ToggleSmile(bool on) {
    const auto held = PossessedObjects();
    if (held.empty()) return;
    if (const auto pet = held.front().As<ItemPet>()) {
        if (const auto visual = pet->GetPetVisual())
            visual->SetFace(on ? ItemPetFaceType::Happy : ItemPetFaceType::Normal, 0);
    } else if (const auto animal = held.front().As<Animal>()) {
        if (const auto visual = animal->GetAnimalVisual())
            visual->SetFace(on ? AnimalFaceType::Happy : AnimalFaceType::Normal, 0);
    }
}

void PetsParkMachineSeat::ToggleOperation(bool on) {
    // Remembered so that a passenger who boards during the ride can be given the effect on
    // arrival.
    operating = on;
    ToggleEffect(on);
}

void PetsParkMachineSeat::ResetRotation() {
    Self()->SetEuler(Vec3(0));
}

void PetsParkMachineSeat::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    ToggleSafetyBelt(true);
    if (operating) ToggleEffect(true);
    // Comes last because the call may start the ride, which calls ToggleOperation on this seat;
    // the belt is already on by then.
    if (InteractDelegate) InteractDelegate();
}

void PetsParkMachineSeat::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    ToggleSafetyBelt(false);
    // Only the effect ends here: operating keeps its value for the next passenger.
    ToggleEffect(false);
}
