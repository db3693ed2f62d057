#pragma once

#include "areas/pets/first_aid/FirstAidCenterRopeHead.h"

class ActionAreaAnimalMouth;
class ItemPet;

/// The breathing machine's mask: held over a patient's mouth, it sends the patient to sleep.
class FirstAidCenterBreathMachineHead : public FirstAidCenterRopeHead {
public:
    static void Describe(Type<FirstAidCenterBreathMachineHead>& type);

    void OnDragging(Ref<Object> targetItem) override;
    /// Only its rope limits it.
    void TryToUpdateTargetPosition(Vec3 newTargetPosition) override;
    void ToggleDragEffect(bool isEnable) override;

    virtual void TriggerAnimalFace(Ref<ActionAreaAnimalMouth> mouthArea);
    virtual void TriggerPetsFace(Ref<ItemPet> pet);
    void RevertPetsFace(Ref<ItemPet> pet);
};
