#pragma once

#include "core/scenes/objects/ObjectInitializer.h"
#include "engine/tweens/Tween.h"

class ActionAreaAttach;
class FirstAidCenterLiftBed;
class ItemDraggable;
class StreetSVGAnimator;

/// The monitor beside the lift bed: while somebody lies on the bed it shows a character's or a pet's picture, with
/// running curves and a spinning circle.
class FirstAidCenterScreen : public ObjectInitializer {
public:
    static void Describe(Type<FirstAidCenterScreen>& type);

    void Initialize() override;

    void OnItemInBed(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnItemLeaveBed(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void ShowPic(bool isShow, bool isAnimal);
    void ToggleAnimator(bool isEnable);
    void ToggleCirclePivot(bool isEnable);

    bool IsRunning() const { return circleTween.IsPlaying(); }

private:
    Ref<FirstAidCenterLiftBed> bedSlot;
    Ref<Object> animalPic;
    Ref<Object> petPic;
    Ref<Object> circlePivot;
    std::vector<Ref<StreetSVGAnimator>> animatorList;
    Tween circleTween;
};
