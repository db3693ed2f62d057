/*
 * Pins the listed panels to a part of the screen by turning its corners into anchors. Layout
 * passes and direct calls both go through ForceUpdate, which on Android obeys the switch that the
 * enable and disable calls set.
 */
#include "shell/ui/QZSafeAreaScaler.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/drawing/Screen.h"
#include "engine/ui/UICanvas.h"

void QZSafeAreaScaler::Describe(Type<QZSafeAreaScaler>& type) {
    type.Base<UIElement>()
        .Optional("panelList", &QZSafeAreaScaler::panelList)
        .Optional("enableOnAndroid", &QZSafeAreaScaler::enableOnAndroid);
}

void QZSafeAreaScaler::ForceUpdate() {
    if (!Device::IsAndroid() || enableOnAndroid) Fit(UI::SafeArea());
}

void QZSafeAreaScaler::EnableSafeAreaForAndroid() {
    if (!Device::IsAndroid()) return;
    enableOnAndroid = true;
    ForceUpdate();
}

void QZSafeAreaScaler::DisableSafeAreaForAndroid() {
    if (!Device::IsAndroid()) return;
    enableOnAndroid = false;
    // With the switch off ForceUpdate leaves the panels alone, so they are given the full screen
    // here.
    Fit({Vec2(0), Screen::Size()});
}

void QZSafeAreaScaler::Fit(Rect screenArea) {
    // On a screen 2000 high, an area from 100 to 1900 gives anchors 0.05 and 0.95.
    for (const Ref<UIRect>& panel : panelList)
        if (panel) panel->SetAnchors(screenArea.min / Screen::Size(), screenArea.max / Screen::Size());
}

void QZSetCanvasBoundsIPhoneX::Describe(Type<QZSetCanvasBoundsIPhoneX>& type) {
    type.Base<QZSafeAreaScaler>();
}

void QZSetCanvasBoundsIPhoneX::OnCreated() {
    Log::Error("This class is obsolote. Please, use QZSafeAreaScaler instead.");
}
