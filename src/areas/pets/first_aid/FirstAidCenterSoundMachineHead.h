#pragma once

#include "areas/pets/first_aid/FirstAidCenterBreathMachineHead.h"

/// The sound machine's listening head: held to a patient's mouth, it makes the patient smile, and a pet speaks.
class FirstAidCenterSoundMachineHead : public FirstAidCenterBreathMachineHead {
public:
    static void Describe(Type<FirstAidCenterSoundMachineHead>& type);

    void TriggerAnimalFace(Ref<ActionAreaAnimalMouth> mouthArea) override;
    void TriggerPetsFace(Ref<ItemPet> pet) override;
};
