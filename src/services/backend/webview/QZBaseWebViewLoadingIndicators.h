#pragma once

#include "engine/Prelude.h"

class UIText;

/// "Loading", with dots that come and go, until the first page starts.
class QZBaseWebViewBackgroundLoadingIndicator : public Component {
public:
    static constexpr int NumberOfDots = 3;
    static constexpr float TimeBetweenDots = 0.35f;

    static void Describe(Type<QZBaseWebViewBackgroundLoadingIndicator>& type);

    void Show(const std::string& text);
    void Hide() { Self()->SetActive(false); }

private:
    Routine Animate(std::string baseText);

    Ref<UIText> label;
};

/// The loading indicator that Android's plug-in draws over the page.
class QZBaseWebViewHelperAndroid {
public:
    static constexpr std::string_view PluginName = "com.kestova.qzwebview.QZWebViewHelper";

    static QZBaseWebViewHelperAndroid& Instance() { return RunValue<QZBaseWebViewHelperAndroid>(); }

    void ToggleCustomAndroidLoading(bool enabled);
    void SetLoadingIndicatorText(std::string text) { loadingText = std::move(text); }
    void SetPageLoadingState(bool isLoading);
    void HandleOnApplicationPause(bool paused);

private:
    void ShowLoadingIndicator();
    void HideLoadingIndicator();

    std::string loadingText;
    bool isEnabled = false;
    bool isShowing = false;
    bool wasHiddenByPause = false;
    bool isPageLoading = false;
};
