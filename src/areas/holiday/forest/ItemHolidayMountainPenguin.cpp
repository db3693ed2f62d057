/*
 * Interrupts the active animation at bubbleFrame, swells a bubble by a tween, then lets the
 * animation go on. While the tween runs, new plays are refused, since the paused animation could
 * otherwise be replaced halfway.
 */
#include "areas/holiday/forest/ItemHolidayMountainPenguin.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/tweens/Tweens.h"

void ItemHolidayMountainPenguin::Describe(Type<ItemHolidayMountainPenguin>& type) {
    type.Base<ItemWildAnimal>()
        .Required("bubbleAnimation", &ItemHolidayMountainPenguin::bubbleAnimation)
        .Optional("bubbleFrame", &ItemHolidayMountainPenguin::bubbleFrame);
}

void ItemHolidayMountainPenguin::TryToPlayRandomAnimation(bool isForce, bool isActive) {
    if (bubbleTween.IsActive()) return;
    ItemWildAnimal::TryToPlayRandomAnimation(isForce, isActive);
}

void ItemHolidayMountainPenguin::PlayAnimationFromList(const std::vector<WildAnimalAnimationData>& list,
                                                       bool isActive) {
    // A penguin's waddle raises no events of an active play.
    ItemWildAnimal::PlayAnimationFromList(list, false);
    // Compares addresses, not contents, so the active list must be passed on by reference and not
    // as a copy.
    if (currentData && &list == &currentData->activeAnimations)
        svgAnimation->OnFrameChange.Bind(this, &ItemHolidayMountainPenguin::OnAnimatorFrame);
}

void ItemHolidayMountainPenguin::OnAnimatorFrame(Ref<StreetSVGAnimator>, int frame) {
    if (frame != bubbleFrame) return;
    svgAnimation->Pause();
    const Ref<Object> bubble = bubbleAnimation->Self();
    bubble->SetActive(true);
    bubble->SetLocalScale(1);
    // The bubble is held at its start while it swells; OnBubbleDone then plays its animation.
    bubbleAnimation->SetProgress(0);
    bubbleAnimation->UpdateMesh();
    // Four legs of half a second, 1 to 1.2 to 1 to 1.2 to 1, take two seconds and end at the
    // normal size.
    bubbleTween = Tweens::Scale(bubble, Vec3(1.2f, 1.2f, 1), 0.5f)
                      .SetEase(Ease::InOutQuad)
                      .SetLoops(4, LoopType::Yoyo)
                      .OnComplete({this, &ItemHolidayMountainPenguin::OnBubbleDone});
}

void ItemHolidayMountainPenguin::OnBubbleDone() {
    bubbleTween = {};
    svgAnimation->Play();
    bubbleAnimation->Restart();
}

void ItemHolidayMountainPenguin::OnObjectDestroyed() {
    ItemWildAnimal::OnObjectDestroyed();
    // Keeps the tween from calling back into a destroyed penguin.
    bubbleTween.Kill();
}
