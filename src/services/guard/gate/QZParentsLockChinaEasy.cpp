/*
 * Makes the gate a slider that must be dragged to a set share of its range. The listener turns
 * presses and releases into events; a release either closes the gate as passed or starts
 * SlideBack, which locks the gate and runs the handle home, and a new press cuts that short.
 * wrongTime gathers the failed tries until ForceClose reports them.
 */
#include "services/guard/gate/QZParentsLockChinaEasy.h"

#include "common/tweens/QZTweenTransform.h"
#include "engine/ui/UIControls.h"

void QZParentsLockSliderListener::Describe(Type<QZParentsLockSliderListener>& type) {
    type.Base<Component>()
        .Derived("slider", &QZParentsLockSliderListener::slider)
        .Raises("OnPointerDownEvent", &QZParentsLockSliderListener::OnPointerDownEvent)
        .Raises("OnPointerUpEvent", &QZParentsLockSliderListener::OnPointerUpEvent);
}

void QZParentsLockSliderListener::OnCreated() {
    slider->OnPressed.Add(this, [this] { OnPointerDownEvent.Raise(); });
    slider->OnReleased.Add(this, [this] { OnPointerUpEvent.Raise(); });
}

void QZParentsLockChinaEasy::Describe(Type<QZParentsLockChinaEasy>& type) {
    type.Base<QZParentsLockBase>()
        .Required("slider", &QZParentsLockChinaEasy::slider)
        .Required("sliderListener", &QZParentsLockChinaEasy::sliderListener)
        .Optional("maxValue", &QZParentsLockChinaEasy::maxValue)
        .Optional("wrongBackSpeed", &QZParentsLockChinaEasy::wrongBackSpeed);
}

void QZParentsLockChinaEasy::OnCreated() {
    slider->SetRange(0, maxValue);
    sliderListener->OnPointerDownEvent.Add(this, &QZParentsLockChinaEasy::OnPointDown);
    sliderListener->OnPointerUpEvent.Add(this, &QZParentsLockChinaEasy::OnPointerUp);
}

void QZParentsLockChinaEasy::HandleOnInitialize() {
    analyticsHelper = std::make_unique<QZParentsLockAnalyticsCnEasy>();
    analyticsHelper->Init();
}

QZParentsLockAnalyticsCnEasy& QZParentsLockChinaEasy::Analytics() const {
    // The cast holds because HandleOnInitialize creates this very type; before Initialize there is
    // no helper to refer to.
    return static_cast<QZParentsLockAnalyticsCnEasy&>(*analyticsHelper);
}

void QZParentsLockChinaEasy::HandleOnShow() {
    QZParentsLockBase::HandleOnShow();
    // Kept for OnPointDown, which stops a shake midway and must put the panel back.
    if (ScaleAnimationTarget()) restingPosition = ScaleAnimationTarget()->AnchoredPosition();
    Analytics().TriggerAnalyticsAccessEvent(GetShowData().AccessPoint);
}

void QZParentsLockChinaEasy::OnPointDown() {
    // A press while the gate opens or closes would stop its scale and leave it half grown and locked.
    if (!slideBack) return;
    slideBack.Cancel();
    if (const Ref<UIRect> target = ScaleAnimationTarget()) {
        QZTweenTransform::StopAll(target->Self());
        target->SetAnchoredPosition(restingPosition);
    }
    SetInteractable(true);
}

void QZParentsLockChinaEasy::OnPointerUp() {
    if (!IsInteractable()) return;
    const float released = std::round(slider->Value());
    if (released >= std::round(maxValue * FaultTolerance)) return Close(true);
    // Only a release past the middle counts as a try: with a maxValue of 100, 50 is ignored and 51
    // counts, provided it is short of the pass mark.
    if (released > maxValue / 2) ++wrongTime;
    slideBack = StartRoutine(SlideBack());
}

Routine QZParentsLockChinaEasy::SlideBack() {
    SetInteractable(false);
    if (const Ref<UIRect> target = ScaleAnimationTarget())
        QZTweenTransform::QZShake(target->Self(), QZTweenAxis::Horizontal, ShakeDuration, Magnitude);
    while (slider->Value() > 0) {
        // The speed is a share of the range per second: at a wrongBackSpeed of 2 the full range
        // takes about half a second at any frame rate. It must be above zero for the loop to end.
        slider->SetValue(slider->Value() - maxValue * wrongBackSpeed * Time::Delta());
        co_await NextFrame{};
    }
    SetInteractable(true);
}

void QZParentsLockChinaEasy::ForceClose() {
    // Checked here as well as in the base, or a second call would report the tries again.
    if (IsClosing()) return;
    Analytics().TriggerAnalyticsFailedEvent(wrongTime);
    QZParentsLockBase::ForceClose();
}
