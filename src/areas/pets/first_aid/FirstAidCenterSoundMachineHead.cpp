#include "areas/pets/first_aid/FirstAidCenterSoundMachineHead.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "core/areas/character/ActionAreaAnimalMouth.h"

namespace {

constexpr float HappyFaceSeconds = 0.5f;

} // namespace

void FirstAidCenterSoundMachineHead::Describe(Type<FirstAidCenterSoundMachineHead>& type) {
    type.Base<FirstAidCenterBreathMachineHead>();
}

void FirstAidCenterSoundMachineHead::TriggerAnimalFace(Ref<ActionAreaAnimalMouth> mouthArea) {
    mouthArea->ToggleAnimalFace(true, HappyFaceSeconds);
}

void FirstAidCenterSoundMachineHead::TriggerPetsFace(Ref<ItemPet> pet) {
    const Ref<PetVisual> visual = pet->GetPetVisual();
    if (pet->IsWrapped() || visual->IsSleeping()) return;
    // The voice sounds as the head arrives, and again only once the smile it brings has worn off.
    if (visual->GetPetFaceType() != ItemPetFaceType::Happy) pet->PlaySound();
    pet->ToggleSleep(false, false);
}
