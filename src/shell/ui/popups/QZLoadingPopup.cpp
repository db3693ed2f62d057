/*
 * Keeps one spinner for all callers and a list of the names that hold it. The first ShowPopup
 * creates it with its parts hidden, and they appear at once or after the delay. ClosePopup removes
 * a name and destroys the spinner when no names are left.
 */
#include "shell/ui/popups/QZLoadingPopup.h"

#include "common/helpers/QZLogger.h"
#include "shell/ui/device/QZBaseOrientationController.h"

namespace {

struct Spinner {
    Ref<QZLoadingPopupController> controller;
    std::vector<std::string> accessPoints;
    Pending delayedShow;
};
PerRun<Spinner> spinner;

} // namespace

void QZLoadingPopup::ShowPopup(const std::string& accessPoint, bool isBackgroundEnabled, float showUIDelay) {
    // The newest request decides the timing. If one caller asks for 5 seconds and another then
    // asks for 0, the spinner appears at once. A delay asked for while it is visible does not hide
    // it.
    spinner->delayedShow.Cancel();
    if (!IsShowing()) {
        spinner->controller = Template::Get("QZLoadingPopup").Instantiate<QZLoadingPopupController>();
        spinner->controller->Self()->KeepAcrossScenes();
        spinner->controller->ConfigurePopup(isBackgroundEnabled);
    }
    const Callback<> show{spinner->controller, [] { spinner->controller->TogglePopupUI(true); }};
    if (showUIDelay > 0)
        spinner->delayedShow = CallAfterRealTime(showUIDelay, show);
    else
        show();
    // A name is listed once however often it asks, so one ClosePopup lets go of it.
    AddUnique(spinner->accessPoints, accessPoint);
}

void QZLoadingPopup::ClosePopup(const std::string& accessPoint) {
    // An unknown name is only logged. The check below still runs, and other holders keep the
    // spinner.
    if (!RemoveFirst(spinner->accessPoints, accessPoint))
        QZLogger::LogError("QZLoadingPopup",
                           fmt::format("Can't close popup as access point {} is not in the list", accessPoint));
    if (!spinner->accessPoints.empty() || !IsShowing()) return;
    // Cancelled before the controller is let go, because the delayed callback reads
    // spinner->controller when it runs.
    spinner->delayedShow.Cancel();
    const Ref<Object> popup = std::exchange(spinner->controller, {})->Self();
    popup->SetActive(false);
    popup->Destroy();
}

bool QZLoadingPopup::IsShowing() {
    return bool(spinner->controller);
}

void QZLoadingPopupController::Describe(Type<QZLoadingPopupController>& type) {
    type.Base<Component>()
        .Required("landscapeCanvas", &QZLoadingPopupController::landscapeCanvas)
        .Required("portraitCanvas", &QZLoadingPopupController::portraitCanvas)
        .Optional("popupBackground", &QZLoadingPopupController::popupBackground)
        .Optional("popupCircle", &QZLoadingPopupController::popupCircle);
}

void QZLoadingPopupController::ConfigurePopup(bool withBackground) {
    isBackgroundEnabled = withBackground;
    TogglePopupUI(false);
    // The canvas is chosen once, at creation, and is not changed by a later turn of the screen.
    const bool isLandscape = QZBaseOrientationController::Instance().IsLandscape();
    landscapeCanvas->SetActive(isLandscape);
    portraitCanvas->SetActive(!isLandscape);
}

void QZLoadingPopupController::TogglePopupUI(bool isEnable) {
    for (const Ref<Object>& part : popupBackground) part->SetActive(isEnable && isBackgroundEnabled);
    for (const Ref<Object>& part : popupCircle) part->SetActive(isEnable);
}

// The group is required because each physics step rotates it without a check. The speed may be
// left out and is 1 by default.
void UILoadingAnimation::Describe(Type<UILoadingAnimation>& type) {
    type.Base<Component>()
        .Optional("speed", &UILoadingAnimation::speed)
        .Required("circleGroup", &UILoadingAnimation::circleGroup);
}
