/*
 * The bed slot's events drive the whole monitor: an item settling in the bed picks a picture and
 * starts the curves and the circle, and its leaving hides the pictures and pauses both. The
 * circle's tween is created on first use and afterwards only paused and resumed.
 */
#include "areas/pets/first_aid/FirstAidCenterScreen.h"

#include "areas/holiday/forest/ItemWildAnimal.h"
#include "areas/mall/pet_model/ItemPet.h"
#include "areas/pets/first_aid/FirstAidCenterLiftBed.h"
#include "content/characters/Animal.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float CircleTurnSeconds = 2.5f;

} // namespace

void FirstAidCenterScreen::Describe(Type<FirstAidCenterScreen>& type) {
    type.Base<ObjectInitializer>()
        .Required("bedSlot", &FirstAidCenterScreen::bedSlot)
        .Required("animalPic", &FirstAidCenterScreen::animalPic)
        .Required("petPic", &FirstAidCenterScreen::petPic)
        .Required("circlePivot", &FirstAidCenterScreen::circlePivot)
        .Optional("animatorList", &FirstAidCenterScreen::animatorList);
}

void FirstAidCenterScreen::Initialize() {
    ObjectInitializer::Initialize();
    bedSlot->OnItemInPosition.Bind(this, &FirstAidCenterScreen::OnItemInBed);
    bedSlot->OnItemDetached.Bind(this, &FirstAidCenterScreen::OnItemLeaveBed);
}

void FirstAidCenterScreen::OnItemInBed(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // An item of none of these kinds shows no picture, yet the curves and the circle run for it
    // too.
    if (item.Is<Animal>())
        ShowPic(true, true);
    else if (item.Is<ItemWildAnimal>() || item.Is<ItemPet>())
        ShowPic(true, false);
    else
        ShowPic(false, false);
    ToggleAnimator(true);
    ToggleCirclePivot(true);
}

void FirstAidCenterScreen::OnItemLeaveBed(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    ShowPic(false, false);
    ToggleAnimator(false);
    ToggleCirclePivot(false);
}

void FirstAidCenterScreen::ShowPic(bool isShow, bool isAnimal) {
    // At most one picture is ever visible, and with isShow false both are hidden whatever isAnimal
    // says.
    animalPic->SetActive(isShow && isAnimal);
    petPic->SetActive(isShow && !isAnimal);
}

void FirstAidCenterScreen::ToggleAnimator(bool isEnable) {
    for (const Ref<StreetSVGAnimator>& animator : animatorList) {
        if (!animator) continue;
        if (isEnable)
            animator->Play();
        else
            animator->Pause();
    }
}

void FirstAidCenterScreen::ToggleCirclePivot(bool isEnable) {
    if (!isEnable) {
        // Pausing keeps the tween and the angle reached, so the next patient sees the circle go on
        // from there.
        circleTween.Pause();
        return;
    }
    // The tween loops without end, so once created it stays active while paused. Resuming it
    // avoids a second tween turning the same pivot.
    if (circleTween.IsActive()) {
        circleTween.Play();
        return;
    }
    // The turn is additive because start and end are the same orientation, and a shortest turn
    // between them would not move. Linear easing keeps an even 144 degrees per second, with no
    // slowing where one loop meets the next.
    circleTween = Tweens::Rotate(circlePivot, {0, 0, -360}, CircleTurnSeconds, Turn::Additive, Space::Local)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Restart)
                      .SetOwner(this);
}
