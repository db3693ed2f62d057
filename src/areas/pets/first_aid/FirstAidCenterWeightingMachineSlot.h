#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class SaveableObject;

/// The weighing scale's plate: it sinks and turns the dial's pointer by the weight of what stands on it, counting
/// everything that the patient carries.
class FirstAidCenterWeightingMachineSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FirstAidCenterWeightingMachineSlot>& type);

    void Initialize() override;

    int GetTotalWeight(Ref<ItemDraggable> item) const;
    static int GetItemWeight(Ref<ItemDraggable> item);
    /// Everything carried in the object's holding areas, at any depth: each area's objects, then what they carry.
    static std::vector<Ref<SaveableObject>> GetAllChildItems(Ref<SaveableObject> obj);

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;

private:
    void KillTweens();

    Ref<Object> pointer;
    float originalY = 0;
    /// Degrees of the pointer for each weight, the last for that weight and more.
    std::vector<float> angleList{70, 37.5f, 0, 320.5f, 289};
    Tween plateTween;
    Tween pointerTween;
};
