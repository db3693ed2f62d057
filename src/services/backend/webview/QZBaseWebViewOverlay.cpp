#include "services/backend/webview/QZBaseWebViewOverlay.h"

#include "engine/data/Json.h"
#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "services/backend/requests/QZWebRequestUtils.h"
#include "services/backend/webview/QZBaseWebViewLoadingIndicators.h"
#include "services/backend/webview/QZBaseWebViewRect.h"
#include "shell/framework/QZBase.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/localisation/QZBaseNativeAudioHelper.h"
#include "shell/ui/QZSafeAreaScaler.h"
#include "shell/ui/device/QZBaseOrientationController.h"

using Overlay = QZBaseWebViewOverlay;
using QZWebRequestUtils::MaskUrl;

namespace {

constexpr std::string_view LogTag = "QZBaseWebViewOverlay";
constexpr int UserAgentPatienceFrames = 5 * Time::FramesPerSecond;
/// A page that kills its process every time is not reloaded for ever.
constexpr int MaxReloadsAfterProcessEnd = 2;

constexpr std::string_view SessionStorageJsonDataTag = "[SessionStorageJsonDataTag]";
constexpr char ExecuteSessionStorageJsFunction[] = "sessionStorage.setItem('data','[SessionStorageJsonDataTag]');";
constexpr char AddSessionStorageUpdatedJsFunction[] =
    "function notify2H5(msg) {const event = new CustomEvent('AppNotify', {detail: msg,});window.dispatchEvent(event);}";
constexpr char ExecuteSessionStorageUpdatedJsFunction[] = "notify2H5('sessionStorage=dataUpdated')";

struct Shared {
    /// Empty until a browser has said what it is.
    std::string cachedUserAgent;
    int lastId = 0;
};
PerRun<Shared> shared;

std::string OrLocalized(const std::string& given, std::string_view english) {
    if (!Trim(given).empty()) return given;
    return QZBaseLanguageManager::Instance().GetModuleLocalizedText(QZBaseModuleKeys::QZBase, english);
}

/// Scheme, host and port; empty for what is no web address.
std::string OriginOf(const std::string& address) {
    const Url url = Url::Parse(address);
    if (!url.IsWeb()) return {};
    std::string host = ToLower(url.authority->substr(url.authority->rfind('@') + 1));
    if (host.ends_with(url.scheme == "https" ? ":443" : ":80")) host.erase(host.rfind(':'));
    return url.scheme + "://" + host;
}

std::string SessionStorageData(bool hasToolbar) {
    const Rect area = UI::SafeArea();
    const std::string safeArea = fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", area.min.x,
                                             area.min.y, area.Width(), area.Height());
    return Json::Write(Data::Map({{"SafeArea", safeArea}, {"HasToolbar", hasToolbar}}));
}

const BuildInformationData& Build() {
    return QZBase::Instance()->RuntimeCoreData().buildInformationData;
}

} // namespace

void QZBaseWebViewOverlay::Describe(Type<Overlay>& type) {
    type.Base<Component>()
        .Required("background", &Overlay::background)
        .Required("webViewRect", &Overlay::webViewRect)
        .Required("webView", &Overlay::webView)
        .Required("loadingIndicator", &Overlay::loadingIndicator)
        .Required("safeAreaScaler", &Overlay::safeAreaScaler)
        .Required("portraitToolbar", &Overlay::portraitToolbar)
        .Required("landscapeToolbar", &Overlay::landscapeToolbar);
}

int QZBaseWebViewOverlay::LoadWebView(const std::string& url, const QZBaseWebViewConfig& webviewConfig) {
    webView->OnPageStarted.Add(this, &Overlay::HandleOnPageStarted);
    webView->OnPageFinished.Add(this, &Overlay::HandleOnPageFinished);
    webView->OnPageError.Add(this, &Overlay::HandleOnPageError);
    webView->OnProcessEnded.Add(this, &Overlay::HandleOnProcessEnded);
    webView->OnCloseRequested.Add(this, &Overlay::CloseAndDestroyWebView);
    webView->OnMessage.Add(this, &Overlay::HandleOnMessage);

    id = ++shared->lastId;
    config = webviewConfig;
    LoadPage(url);
    Self()->KeepAcrossScenes();
    ApplyPreShowOptions();

    const auto prepare = [this] {
        if (stage == Stage::Preparing) StartRoutine(PrepareUserAgent());
    };
    orientationHelper.emplace().OrientAppForWebView(url, config, {this, prepare});
    return id;
}

void QZBaseWebViewOverlay::ApplyPreShowOptions() {
    ClearCookies(config.ClearCookiesBeforeShow);
    cleansCacheAtFirstPage = config.CleanCacheBeforeShow;
    background->SetColor(config.SafeAreaBorderColor);
    webView->SetContextMenuEnabled(config.LongPressContextMenuEnabled);
    webViewRect->ToggleWebPageSafeArea(config.EnableWebPageSafeArea);

    const std::string loadingText = OrLocalized(config.LoadingIndicatorText, "Loading...");
    loadingIndicator->Show(loadingText);
    const bool usesPlugin = Device::IsAndroid() && config.CustomAndroidLoadingIndicator;
    QZBaseWebViewHelperAndroid::Instance().SetLoadingIndicatorText(loadingText);
    ToggleAndroidLoadingIndicator(usesPlugin);
    if (config.ShowLoadingIndicator && !usesPlugin) webView->SetSpinnerText(loadingText);
}

Routine QZBaseWebViewOverlay::PrepareUserAgent() {
    const std::string appName = fmt::format("/kestova-{}-{}", Build().bundleIdentifier, Build().bundleVersion);
    for (int frame = 0; shared->cachedUserAgent.empty(); ++frame) {
        if (!Trim(webView->UserAgent()).empty()) {
            shared->cachedUserAgent = webView->UserAgent() + appName;
        } else if (frame < UserAgentPatienceFrames && processEnds == 0) {
            co_await NextFrame{};
        } else {
            OpenWebView("Mozilla/5.0 Browser" + appName);
            ShowToolbar();
            co_return;
        }
    }
    OpenWebView(shared->cachedUserAgent);
}

void QZBaseWebViewOverlay::OpenWebView(const std::string& userAgent) {
    stage = Stage::Open;
    SetUpAndroidSafeArea();
    if (config.ShowToolbar) ShowToolbar();
    webView->SetUserAgent(userAgent);
    QZLogger::Log(
        LogTag, fmt::format("Added \"/kestova-{}\" to the webview user agent {}", Build().bundleIdentifier, userAgent));

    QZBaseOrientationController::Instance().OnScreenOrientationWillChange.Add(this, &Overlay::HideWebView);
    QZBaseOrientationController::Instance().OnScreenOrientationChanged.Add(this, &Overlay::ShowWebView);
    webView->SetShown(true);
    LoadPage(currentWebPageUrl);

    QZBaseNativeAudioHelper::SetAudioCategoryAmbient();
    QZBaseNativeAudioHelper::ToggleAudioCategoryLock(true);
}

void QZBaseWebViewOverlay::SetUpAndroidSafeArea() {
    if (!Device::IsAndroid()) return;
    const bool isPortrait = Device::Orientation() == ScreenOrientation::Portrait ||
                            Device::Orientation() == ScreenOrientation::PortraitUpsideDown;
    if (isPortrait)
        safeAreaScaler->EnableSafeAreaForAndroid();
    else
        safeAreaScaler->DisableSafeAreaForAndroid();
    webViewRect->ToggleWebPageSafeArea(isPortrait && (config.EnableWebPageSafeArea || config.ShowToolbar));
}

void QZBaseWebViewOverlay::LoadPage(const std::string& url) {
    if (const std::string origin = OriginOf(url); !origin.empty()) openedOrigins.insert(origin);
    if (stage == Stage::Preparing) currentWebPageUrl = url;
    if (stage == Stage::Open) webView->Load(url);
}

void QZBaseWebViewOverlay::ReloadPage() {
    if (stage == Stage::Open) webView->Reload();
}

void QZBaseWebViewOverlay::EvaluateJavaScript(const std::string& javascript,
                                              const QZBaseWebView::JavaScriptCallback& callback) {
    const auto answer = [callback](const WebView::ScriptResult& result) {
        callback({std::to_string(result.id), result.value, std::to_string(result.code)});
    };
    webView->RunScript(javascript, {this, answer});
}

void QZBaseWebViewOverlay::ShowToolbar() {
    if (stage == Stage::Closing) return;
    if (!toolbar) {
        toolbar.emplace(webView, webViewRect, portraitToolbar, landscapeToolbar,
                        Callback<>(this, &Overlay::CloseAndDestroyWebView));
        toolbar->SetDoneButtonText(OrLocalized(config.DoneButtonText, "Done"));
        if (config.ToolbarColorConfig) toolbar->SetToolbarColors(*config.ToolbarColorConfig);
        toolbar->ShowNavigationButtons(config.ShowToolbarNavigationButtons);
        if (config.DisableToolbarForwardButton) toolbar->DisableForwardNavigationButtons();
    }
    toolbar->Show();
}

void QZBaseWebViewOverlay::ToggleAndroidLoadingIndicator(bool enabled) {
    QZBaseWebViewHelperAndroid::Instance().ToggleCustomAndroidLoading(enabled);
}

void QZBaseWebViewOverlay::ClearCookies(bool shouldClearCookies) {
    if (shouldClearCookies && !Device::IsIOS()) webView->ClearCookies();
}

void QZBaseWebViewOverlay::HandleOnPageStarted(const std::string& url) {
    QZLogger::Log(LogTag, "OnPageStarted - url: " + MaskUrl(url));
    currentWebPageUrl = url;
    if (std::exchange(cleansCacheAtFirstPage, false)) webView->CleanCache();
    QZBaseWebViewHelperAndroid::Instance().SetPageLoadingState(true);
    loadingIndicator->Hide();
    OnWebViewPageStarted.Raise(url);
}

void QZBaseWebViewOverlay::HandleOnPageFinished(int statusCode, const std::string& url) {
    QZLogger::Log(LogTag, fmt::format("OnPageFinished - status code: {} for url: {}", statusCode, MaskUrl(url)));
    currentWebPageUrl = url; // it may have been redirected
    OnWebViewPageLoaded.Raise(url);
    QZBaseWebViewHelperAndroid::Instance().SetPageLoadingState(false);
    // Such a page is not heard, so it cannot close itself.
    if (!openedOrigins.contains(OriginOf(url))) ShowToolbar();

    // A page runs scripts in the order in which they are sent.
    const std::string data = SessionStorageData(config.ShowToolbar && toolbar && toolbar->IsShowing());
    webView->RunScript(
        ReplaceAll(ExecuteSessionStorageJsFunction, SessionStorageJsonDataTag, QZBaseWebView::EscapeForScript(data)));
    webView->RunScript(AddSessionStorageUpdatedJsFunction);
    webView->RunScript(ExecuteSessionStorageUpdatedJsFunction);
}

void QZBaseWebViewOverlay::HandleOnPageError(int statusCode, const std::string& url) {
    QZLogger::Log(LogTag, fmt::format("OnPageErrorReceived - status code: {} for url: {}", statusCode, MaskUrl(url)));
    QZBaseWebViewHelperAndroid::Instance().SetPageLoadingState(false);
    loadingIndicator->Hide();
    ShowToolbar();
    OnWebViewErrorReceived.Raise(statusCode, url);
}

void QZBaseWebViewOverlay::HandleOnProcessEnded() {
    QZLogger::LogError(LogTag, "OnWebContentProcessTerminated - Unloading Unused Assets & Forcing Garbage Collection.");
    QZBaseWebViewHelperAndroid::Instance().SetPageLoadingState(false);
    ShowToolbar();
    if (++processEnds <= MaxReloadsAfterProcessEnd)
        ReloadPage();
    else
        loadingIndicator->Hide();
}

void QZBaseWebViewOverlay::HandleOnMessage(const std::string& rawMessage, const std::string& senderUrl) {
    if (!openedOrigins.contains(OriginOf(senderUrl)) || !rawMessage.starts_with(QZBaseWebView::SchemePrefix)) {
        QZLogger::LogWarning(LogTag, "Ignoring a message from " + MaskUrl(senderUrl));
        return;
    }
    QZLogger::Log(LogTag, "OnMessageReceived - " + MaskUrl(rawMessage));
    const std::string message = rawMessage.substr(QZBaseWebView::SchemePrefix.size());
    ApplyBuiltInMessage(message);
    const Url::Parameters arguments = QZWebRequestUtils::GetUrlParameters(rawMessage);
    OnWebViewMessageReceived.Raise(rawMessage, message.substr(0, message.find_first_of("?#")),
                                   {arguments.begin(), arguments.end()});
}

void QZBaseWebViewOverlay::ApplyBuiltInMessage(std::string_view message) {
    if (message == "home") CloseAndDestroyWebView();
    if (!toolbar) return;
    if (message == "hideNavigationButtons") toolbar->ShowNavigationButtons(false);
    if (message == "showNavigationButtons") toolbar->ShowNavigationButtons(true);
    if (message == "showToolbar" && config.ShowToolbar) toolbar->Show();
    if (message == "hideToolbar" && config.ShowToolbar) toolbar->Hide();
}

void QZBaseWebViewOverlay::HideWebView() {
    if (toolbar) toolbar->Hide();
    webView->SetShown(false);
}

void QZBaseWebViewOverlay::ShowWebView() {
    QZLogger::Log(LogTag, "OnScreenOrientationChanged");
    SetUpAndroidSafeArea();
    if (toolbar) toolbar->Show();
    webView->SetShown(true);
}

void QZBaseWebViewOverlay::CloseWebView(bool revertToOriginalOrientation) {
    if (std::exchange(stage, Stage::Closing) == Stage::Closing) return;
    StopAllRoutines();
    HideWebView();
    loadingIndicator->Hide();
    // A disabled view reports nothing more.
    webView->SetEnabled(false);
    webView->OnPageError.RemoveAll(this);
    webView->OnMessage.RemoveAll(this);
    webView->OnPageStarted.RemoveAll(this);
    webView->OnPageFinished.RemoveAll(this);
    QZBaseOrientationController::Instance().OnScreenOrientationWillChange.RemoveAll(this);
    QZBaseOrientationController::Instance().OnScreenOrientationChanged.RemoveAll(this);
    QZBaseWebViewHelperAndroid::Instance().SetPageLoadingState(false);
    QZBaseNativeAudioHelper::ToggleAudioCategoryLock(false);
    QZBaseNativeAudioHelper::SetAudioCategoryPlayback();

    if (revertToOriginalOrientation)
        orientationHelper->Close({this, &Overlay::Finish});
    else
        Finish();
}

void QZBaseWebViewOverlay::Finish() {
    ClearCookies(config.ClearCookiesAfterShow);
    if (config.CleanCacheAfterShow) webView->CleanCache();
    OnWebViewFinished.Raise(id);
}

void QZBaseWebViewOverlay::OnFrame() {
    if (stage == Stage::Closing) return;
    if (toolbar) toolbar->Execute();
    if (!Input::WasPressed(Key::Escape)) return;
    Input::Consume(Key::Escape);
    if (stage == Stage::Open && !config.EnableAndroidBackButton) return;
    if (webView->CanGoBack())
        webView->GoBack();
    else
        CloseAndDestroyWebView();
}

void QZBaseWebViewOverlay::OnAppPaused(bool paused) {
    QZBaseWebViewHelperAndroid::Instance().HandleOnApplicationPause(paused);
}
