/*
 * Shows and hides an object by tweening its scale between 0 and 1. Show and Hide both stop the
 * tween under way first, so that the end handler of one cannot undo the other. Taps are announced
 * as allowed only when the full size is reached, and as refused as soon as a move or a hide
 * begins.
 */
#include "shell/ui/UIScaleAnimator.h"

#include "common/tweens/QZTweenTransform.h"

namespace {

constexpr QZTweenEaseType ScaleUpEase = QZTweenEaseType::StrongOut;
constexpr QZTweenEaseType ScaleDownEase = QZTweenEaseType::StrongIn;

} // namespace

void UIScaleAnimator::Describe(Type<UIScaleAnimator>& type) {
    type.Base<Component>()
        .Optional("scaleDuration", &UIScaleAnimator::scaleDuration)
        .Optional("companions", &UIScaleAnimator::companions);
}

void UIScaleAnimator::Show(bool instantly) {
    Stop();
    // Hiding ends by switching the companions and the object off, so both come back before the
    // growth starts.
    SetCompanionsActive(true);
    Self()->SetActive(true);
    if (instantly) {
        Self()->SetLocalScale(1);
        OnToggleInteractable.Raise(true);
        return;
    }
    OnToggleInteractable.Raise(false);
    QZTweenTransform::QZScale(Self(), Vec3(1), scaleDuration, ScaleUpEase, {this, &UIScaleAnimator::HandleOnShown});
}

void UIScaleAnimator::Hide(bool instantly) {
    Stop();
    OnToggleInteractable.Raise(false);
    if (instantly) {
        Self()->SetLocalScale(0);
        HandleOnHidden();
        return;
    }
    QZTweenTransform::QZScale(Self(), Vec3(0), scaleDuration, ScaleDownEase, {this, &UIScaleAnimator::HandleOnHidden});
}

void UIScaleAnimator::Stop() {
    QZTweenTransform::StopAll(Self());
}

void UIScaleAnimator::HandleOnShown() {
    OnToggleInteractable.Raise(true);
}

void UIScaleAnimator::HandleOnHidden() {
    // Runs only at scale 0, so that the shrinking stays visible to its end.
    Self()->SetActive(false);
    SetCompanionsActive(false);
}

void UIScaleAnimator::SetCompanionsActive(bool active) {
    for (const Ref<Object>& companion : companions)
        if (companion) companion->SetActive(active);
}
