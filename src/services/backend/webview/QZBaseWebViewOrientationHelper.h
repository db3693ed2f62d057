#pragma once

#include "engine/base/Callback.h"
#include "engine/device/Device.h"
#include "services/backend/webview/QZBaseWebViewConfig.h"

/// Turns the app to the orientation that a page wants, and back to the one that it had when this was made.
class QZBaseWebViewOrientationHelper {
public:
    static constexpr std::string_view WebViewOrientationUrlParameter = "webview-orientation";

    /// By name or number, in either case. One that cannot be read is logged as an error.
    static WebViewOrientation GetWebViewOrientationFromUrl(const std::string& url);

    void OrientAppForWebView(const std::string& url, const QZBaseWebViewConfig& config, Callback<> onComplete);
    void Close(Callback<> onComplete) const;

private:
    ScreenOrientation defaultOrientation = Device::Orientation();
    bool hasAskedToTurn = false;
};
