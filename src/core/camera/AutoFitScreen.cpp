/*
 * Pins an object to a viewport point by converting that point to world space, once on creation and
 * again whenever the screen is resized. The second class changes only the point, through the
 * virtual GetViewPosition. Nothing runs per frame, so a moving camera needs a further call to
 * UpdatePosition.
 */
#include "core/camera/AutoFitScreen.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"

namespace {

// In pixels.
constexpr float IPHONEX_SCREEN_WIDTH = 2436;
constexpr float IPHONEX_SCREEN_HEIGHT = 1125;
constexpr float NotchDepth = 88;

} // namespace

void AutoFitScreen::Describe(Type<AutoFitScreen>& type) {
    type.Base<Component>()
        .Optional("viewPosition", &AutoFitScreen::viewPosition)
        .Optional("overrideCamera", &AutoFitScreen::overrideCamera);
}

void AutoFitScreen::OnCreated() {
    UpdatePosition();
    Screen::OnResized().Add(this, &AutoFitScreen::UpdatePosition);
}

void AutoFitScreen::UpdatePosition() {
    // With no camera at all the object stays where it is.
    if (const Ref<Camera> camera = overrideCamera ? overrideCamera : Camera::Main())
        Self()->SetPosition(camera->ViewportToWorld(GetViewPosition()));
}

void AutoFitScreenForIPhoneX::Describe(Type<AutoFitScreenForIPhoneX>& type) {
    type.Base<AutoFitScreen>()
        .Optional("applyHorizontalChange", &AutoFitScreenForIPhoneX::applyHorizontalChange)
        .Optional("applyVerticalChange", &AutoFitScreenForIPhoneX::applyVerticalChange);
}

Vec2 AutoFitScreenForIPhoneX::GetViewPosition() const {
    const bool isPortrait = Screen::Width() == IPHONEX_SCREEN_HEIGHT;
    const bool isLandscape = Screen::Height() == IPHONEX_SCREEN_HEIGHT && !isPortrait;
    // A margin squeezes the range towards the middle. In landscape it is 88 / 2436, about 0.036,
    // so x = 0 becomes 0.036, x = 1 becomes 0.964 and 0.5 stays. A margin of 0 changes nothing.
    const auto within = [](float margin, float along) { return Lerp(margin, 1 - margin, along); };

    Vec2 point = AutoFitScreen::GetViewPosition();
    if (applyHorizontalChange) point.x = within(isLandscape ? NotchDepth / IPHONEX_SCREEN_WIDTH : 0, point.x);
    if (applyVerticalChange) point.y = within(isPortrait ? -NotchDepth / IPHONEX_SCREEN_HEIGHT : 0, point.y);
    return point;
}
