#include "services/backend/webview/QZBaseWebViewLoadingIndicators.h"

#include "engine/device/Plugin.h"
#include "engine/ui/UIGraphics.h"

void QZBaseWebViewBackgroundLoadingIndicator::Describe(Type<QZBaseWebViewBackgroundLoadingIndicator>& type) {
    type.Base<Component>().Required("label", &QZBaseWebViewBackgroundLoadingIndicator::label);
}

void QZBaseWebViewBackgroundLoadingIndicator::Show(const std::string& text) {
    Self()->SetActive(true);
    StopAllRoutines();
    StartRoutine(Animate(ReplaceAll(text, ".", "")));
}

Routine QZBaseWebViewBackgroundLoadingIndicator::Animate(std::string baseText) {
    for (int dots = 0;; dots = (dots + 1) % (NumberOfDots + 1)) {
        label->SetText(baseText + std::string(dots, '.'));
        co_await RealSeconds{TimeBetweenDots};
    }
}

void QZBaseWebViewHelperAndroid::ToggleCustomAndroidLoading(bool enabled) {
    isEnabled = enabled;
    if (isEnabled && isPageLoading)
        ShowLoadingIndicator();
    else if (isShowing)
        HideLoadingIndicator();
}

void QZBaseWebViewHelperAndroid::SetPageLoadingState(bool isLoading) {
    isPageLoading = isLoading;
    if (isLoading)
        ShowLoadingIndicator();
    else
        HideLoadingIndicator();
}

void QZBaseWebViewHelperAndroid::HandleOnApplicationPause(bool paused) {
    if (paused && isShowing) {
        HideLoadingIndicator();
        wasHiddenByPause = true;
    } else if (!paused && std::exchange(wasHiddenByPause, false) && isPageLoading) {
        ShowLoadingIndicator();
    }
}

void QZBaseWebViewHelperAndroid::ShowLoadingIndicator() {
    if (!isEnabled) return;
    Plugin(PluginName).Call("ShowLoadingIndicator", {loadingText});
    isShowing = true;
}

void QZBaseWebViewHelperAndroid::HideLoadingIndicator() {
    Plugin(PluginName).Call("HideLoadingIndicator");
    isShowing = false;
}
