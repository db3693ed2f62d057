#include "services/backend/webview/QZBaseWebViewOrientationHelper.h"

#include "common/helpers/QZLogger.h"
#include "services/backend/requests/QZWebRequestUtils.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "shell/ui/device/QZBaseOrientationController.h"

namespace {

constexpr std::string_view LogTag = "QZBaseWebViewOrientationHelper";

bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

void TurnScreen(ScreenOrientation target, Callback<> onComplete) {
    QZBaseOrientationController::Instance().ChangeOrientation(target, std::move(onComplete),
                                                              {.PreRotateDelay = 0.1f, .PostRotateDelay = 0.2f});
}

WebViewOrientation TargetFor(const std::string& url, const QZBaseWebViewConfig& config) {
    const WebViewOrientation fromUrl = QZBaseWebViewOrientationHelper::GetWebViewOrientationFromUrl(url);
    if (fromUrl != WebViewOrientation::FollowApp) return fromUrl;
    if (config.WebViewOrientation != WebViewOrientation::FollowApp)
        QZLogger::Log(LogTag,
                      "WebView will follow locally configured orientation: " + EnumName(config.WebViewOrientation));
    return config.WebViewOrientation;
}

} // namespace

WebViewOrientation QZBaseWebViewOrientationHelper::GetWebViewOrientationFromUrl(const std::string& url) {
    // The first "?" counts even inside a fragment, where single-page sites keep their parameters.
    const std::vector<std::string> pieces = Split(url, '?');
    if (pieces.size() < 2) return WebViewOrientation::FollowApp;
    for (const std::string& pair : Split(pieces[1].substr(0, pieces[1].find('#')), '&')) {
        const std::vector<std::string> parts = Split(pair, '=');
        if (parts.size() < 2 || !EqualsIgnoringCase(Url::Unescape(parts[0]), WebViewOrientationUrlParameter)) continue;

        const std::string value = Url::Unescape(parts[1]);
        const auto orientation =
            ParseEnum<WebViewOrientation>(value, true).value_or(WebViewOrientation(ParseInt(value).value_or(-1)));
        if (!IsNamedValue(orientation)) {
            QZLogger::LogError(LogTag, "Failed to parse orientation in url: " + QZWebRequestUtils::MaskUrl(url));
            break;
        }
        QZLogger::Log(LogTag, "WebView will follow orientation from url: " + EnumName(orientation));
        return orientation;
    }
    return WebViewOrientation::FollowApp;
}

void QZBaseWebViewOrientationHelper::OrientAppForWebView(const std::string& url, const QZBaseWebViewConfig& config,
                                                         Callback<> onComplete) {
    const WebViewOrientation target = TargetFor(url, config);
    const bool isCorrect = target == WebViewOrientation::FollowApp ||
                           (target == WebViewOrientation::Portrait ? defaultOrientation == ScreenOrientation::Portrait
                                                                   : IsLandscape(defaultOrientation));
    hasAskedToTurn = !isCorrect && !QZBaseWebViewSupportChecker::ShouldIgnoreRotationOnDevice();
    if (hasAskedToTurn)
        TurnScreen(target == WebViewOrientation::Portrait ? ScreenOrientation::Portrait
                                                          : ScreenOrientation::LandscapeLeft,
                   std::move(onComplete));
    else
        onComplete();
}

void QZBaseWebViewOrientationHelper::Close(Callback<> onComplete) const {
    // A turn that was asked for may still be waiting, and has to be called off.
    const bool isAsBefore = !hasAskedToTurn && IsLandscape(defaultOrientation) == IsLandscape(Device::Orientation());
    if (isAsBefore || QZBaseWebViewSupportChecker::ShouldIgnoreRotationOnDevice())
        onComplete();
    else
        TurnScreen(defaultOrientation, std::move(onComplete));
}
