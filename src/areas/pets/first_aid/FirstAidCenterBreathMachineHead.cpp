/*
 * Moves the mask after its drag target and puts to sleep the patient whose mouth lies under it.
 * OnDragging follows the target first and then casts at the mask's new position; the first mouth
 * found decides whether TriggerAnimalFace or TriggerPetsFace runs. Both leave a patient who
 * already sleeps alone, so holding the mask still does not start the sleep again.
 */
#include "areas/pets/first_aid/FirstAidCenterBreathMachineHead.h"

#include "areas/mall/pet_model/ActionAreaPetMouth.h"
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/character/ActionAreaAnimalMouth.h"
#include "core/sorting/SortedRaycaster.h"

namespace {

/// How long a patient sleeps on after the mask has left its mouth.
constexpr float StandSleepSeconds = 0.5f;

} // namespace

void FirstAidCenterBreathMachineHead::Describe(Type<FirstAidCenterBreathMachineHead>& type) {
    type.Base<FirstAidCenterRopeHead>();
}

void FirstAidCenterBreathMachineHead::TryToUpdateTargetPosition(Vec3 newTargetPosition) {
    // Only x and y are compared and taken over; the target keeps its own depth. A point beyond the
    // rope's reach is ignored, so the last one within reach stays.
    if (Vec2(newTargetPosition) != Vec2(targetPosition) && IsWithinReach(newTargetPosition))
        targetPosition = Vec3(Vec2(newTargetPosition), targetPosition.z);
}

void FirstAidCenterBreathMachineHead::OnDragging(Ref<Object> targetItem) {
    FollowTarget(targetItem);
    const Vec2 at = Self()->Position();
    // One point and no direction: this finds what lies right under the mask, on all layers.
    for (const RayHit& hit : SortedRaycaster::CastAll({&at, 1}, Vec2(0), LayerMask::All())) {
        if (const auto mouth = hit.collider->Get<ActionAreaAnimalMouth>()) return TriggerAnimalFace(mouth);
        if (const auto mouth = hit.collider->Get<ActionAreaPetMouth>()) {
            if (const auto pet = mouth->ParentPet()) TriggerPetsFace(pet);
            // A pet's mouth ends the search even when it has no pet, so nothing further down the
            // list is put to sleep.
            return;
        }
    }
}

void FirstAidCenterBreathMachineHead::TriggerAnimalFace(Ref<ActionAreaAnimalMouth> mouthArea) {
    const Ref<Animal> animal = mouthArea->ParentAnimal();
    if (!animal || animal->GetAnimalLimpManager()->CurrentPose() == AnimalPose::Sleep) return;
    animal->ToogleAnimalStandSleep(true, StandSleepSeconds);
}

void FirstAidCenterBreathMachineHead::TriggerPetsFace(Ref<ItemPet> pet) {
    if (pet->IsWrapped() || pet->GetPetVisual()->IsSleeping()) return;
    pet->ToggleSleep(true, true);
}

void FirstAidCenterBreathMachineHead::RevertPetsFace(Ref<ItemPet> pet) {
    // Waking is asked only of a pet that sleeps, so the call does nothing to one that is awake.
    if (pet->GetPetVisual()->IsSleeping()) pet->ToggleSleep(false, true);
}

void FirstAidCenterBreathMachineHead::ToggleDragEffect(bool isEnable) {
    if (!dragEffect) return;
    if (isEnable)
        dragEffect->Play();
    else
        dragEffect->Stop();
}
