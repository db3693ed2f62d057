/*
 * Slides a sheet between anchored positions, scales its icons in a random order, and grows or
 * shrinks the close button. PanelAnimation starts a routine that waits, starts a second routine
 * for the icons and then moves the sheet, so the two run side by side. A time of zero applies the
 * end value at once instead of tweening. SetAnimationComponent has to supply the icons before
 * there is anything to scale.
 */
#include "services/parents_center/cross_promotion/google/CP3GoolePanelAnimatorController.h"

#include "common/tweens/QZTweenTransform.h"
#include "engine/ui/UIControls.h"

void CP3GoolePanelAnimatorController::Describe(Type<CP3GoolePanelAnimatorController>& type) {
    type.Base<Component>()
        .Required("closeButtonTransform", &CP3GoolePanelAnimatorController::closeButtonTransform)
        .Required("mask", &CP3GoolePanelAnimatorController::mask)
        .Required("panelRect", &CP3GoolePanelAnimatorController::panelRect)
        .Optional("PanelIdlePosition", &CP3GoolePanelAnimatorController::PanelIdlePosition)
        .Optional("PanelShowPosition", &CP3GoolePanelAnimatorController::PanelShowPosition)
        .Optional("PanelShowIconPosition", &CP3GoolePanelAnimatorController::PanelShowIconPosition);
}

void CP3GoolePanelAnimatorController::ScaleTo(Ref<Object> object, Vec3 target, float seconds, QZTweenEaseType ease,
                                              Callback<> onFinished) {
    // Without time the callback runs before this method returns, so ShowCloseButton(0) has the
    // button enabled and the mask up by the time its caller goes on.
    if (seconds > 0) return QZTweenTransform::QZScale(object, target, seconds, ease, std::move(onFinished));
    object->SetLocalScale(target);
    onFinished();
}

void CP3GoolePanelAnimatorController::Reset() {
    // Stops first, or a running tween would go on writing over the values set below.
    StopAllAnimation();
    panelRect->SetAnchoredPosition(PanelIdlePosition);
    closeButtonTransform->Self()->SetLocalScale(0);
    mask->SetActive(false);
    ResetIconsScale();
}

void CP3GoolePanelAnimatorController::ShowOrHidePanel(bool show) {
    panelRect->Self()->SetActive(show);
}

void CP3GoolePanelAnimatorController::ShowCloseButton(float duration) {
    // Runs when the growth ends, so the button is enabled and the mask shown at full size.
    const auto whenShown = [this] {
        closeButtonTransform->SetInteractable(true);
        mask->SetActive(true);
    };
    ScaleTo(closeButtonTransform->Self(), Vec3(1), duration, QZTweenEaseType::ElasticOut, {this, whenShown});
}

void CP3GoolePanelAnimatorController::HideCloseButton(float duration) {
    // Input and mask go off before the shrinking starts, so a tap on the shrinking button does
    // nothing.
    closeButtonTransform->SetInteractable(false);
    mask->SetActive(false);
    ScaleTo(closeButtonTransform->Self(), Vec3(0), duration, QZTweenEaseType::ElasticOut, {});
}

void CP3GoolePanelAnimatorController::StopAllAnimation() {
    // Tweens alone are not enough: a routine still in its wait would start new ones afterwards.
    StopAllRoutines();
    for (const Ref<CP3PanelIcon>& icon : panelIcons)
        if (icon) QZTweenTransform::StopAll(icon->Self());
    QZTweenTransform::StopAll(panelRect->Self());
    QZTweenTransform::StopAll(closeButtonTransform->Self());
}

void CP3GoolePanelAnimatorController::ToggleIconInput(bool on) {
    for (const Ref<CP3PanelIcon>& icon : panelIcons) icon->ToggleInput(on);
}

void CP3GoolePanelAnimatorController::ResetIconsScale() {
    for (const Ref<CP3PanelIcon>& icon : panelIcons) icon->Self()->SetLocalScale(0);
}

void CP3GoolePanelAnimatorController::PanelAnimation(CP3GoolePanelAnimationData data, Callback<> onComplete) {
    StartRoutine(PanelAnimationCoroutine(data, std::move(onComplete)));
}

Routine CP3GoolePanelAnimatorController::PanelAnimationCoroutine(CP3GoolePanelAnimationData data,
                                                                 Callback<> onComplete) {
    if (data.WaitTime > 0) co_await Seconds{data.WaitTime};
    // Not awaited, so `onComplete` speaks for the sheet alone. With Duration 0.5, Interval 0.1,
    // EachIconDuration 0.3 and ten icons, the last icon starts at about 0.9 s and ends at 1.2 s,
    // well after the callback.
    StartRoutine(IconsScaleAnimation(data.Interval, data.EachIconDuration, data.TargetScale));
    if (data.Duration > 0) {
        QZTweenTransform::QZMoveLocal(panelRect, data.TargetPosition, data.Duration, QZTweenEaseType::BackOut,
                                      std::move(onComplete));
    } else {
        panelRect->SetAnchoredPosition(data.TargetPosition);
        onComplete();
    }
}

Routine CP3GoolePanelAnimatorController::IconsScaleAnimation(float interval, float eachDuration, Vec3 targetScale) {
    // The icons of the latest refresh, which may have come during the wait.
    std::vector<Ref<CP3PanelIcon>> icons = panelIcons;
    // Shuffles the copy, so panelIcons keeps its order, and a new list set during a wait can't
    // upset the loop.
    Random::Shuffle(icons);
    for (const Ref<CP3PanelIcon>& icon : icons) {
        ScaleTo(icon->Self(), targetScale, eachDuration, QZTweenEaseType::BackOut, {});
        // With no interval the loop never suspends, and the icons start together.
        if (interval > 0) co_await Seconds{interval};
    }
}
