/*
 * Keeps the dock's tab in the corner of the view, passes its taps on through OnButtonTouch and
 * makes it pulse after a wait. ResetScaleTween starts that wait and StopScale ends both the wait
 * and the pulse.
 */
#include "content/characters/dock/AnimalDockButton.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float ScaleDelaySeconds = 10;

} // namespace

void AnimalDockButton::Describe(Type<AnimalDockButton>& type) {
    type.Base<Component>()
        .Required("svgRender", &AnimalDockButton::svgRender)
        .Required("svgOpen", &AnimalDockButton::svgOpen)
        .Required("svgClose", &AnimalDockButton::svgClose)
        .Optional("scaleCurve", &AnimalDockButton::scaleCurve)
        .Optional("cornerOffset", &AnimalDockButton::cornerOffset)
        .Action("OnTouch", &AnimalDockButton::OnTouch);
}

void AnimalDockButton::OnLateFrame() {
    if (const auto camera = Camera::Main()) Self()->SetPosition(camera->ViewportToWorld(Vec2(1, 0)) + cornerOffset);
}

void AnimalDockButton::SwitchSvg(bool isOpen) {
    // The picture shows what the next tap will do, so an open dock gets svgClose.
    svgRender->SetPicture(isOpen ? svgClose : svgOpen);
}

void AnimalDockButton::ResetScaleTween() {
    StopScale();
    scaleInvoke = CallAfter(ScaleDelaySeconds, {this, &AnimalDockButton::ScaleDockButton});
}

void AnimalDockButton::ScaleDockButton() {
    // Stretches the height by 4 percent and back, two seconds each way, until StopScale.
    scaleTween = Tweens::Scale(Self(), Axis::Y, 1.04f, 2).SetEase(scaleCurve).SetLoops(Tween::Endless, LoopType::Yoyo);
}

void AnimalDockButton::StopScale() {
    scaleTween.Kill();
    scaleInvoke.Cancel();
    // The pulse may have been stopped halfway, so the size is put back by hand.
    Self()->SetLocalScale(1);
}
