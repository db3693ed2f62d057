#include "services/backend/webview/QZBaseWebView.h"

#include "common/helpers/QZLogger.h"
#include "engine/device/Device.h"
#include "engine/services/Url.h"
#include "services/backend/device/QZBaseVersionChecker.h"
#include "services/backend/webview/QZBaseWebViewOverlay.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"
#include "shell/framework/console/DebugConsole.h"

namespace {

constexpr std::string_view LogTag = "QZBaseWebView";

struct State {
    Ref<QZBaseWebViewOverlay> overlay;
    Event<int> opened, closed;
    Event<const std::string&> pageStarted, pageLoaded, openedInBrowser;
    Event<int, const std::string&> errorReceived;
    Event<const std::string&, const std::string&, const QZBaseWebView::MessageArguments&> messageReceived;
};
PerRun<State> state;

template <class... Args> void Forward(Event<Args...>& from, Event<Args...>& to) {
    from.Add(nullptr, [&to](Args... args) { to.Raise(args...); });
}

void HandleOnWebViewFinished(int id) {
    const Ref<Object> object = std::exchange(state->overlay, {})->Self();
    object->SetActive(false);
    object->Destroy();
    state->closed.Raise(id);
}

void EnableWebViewDebugging() {
    WebView::EnableInspection();
    QZLogger::Log(LogTag, "To inspect the next page that opens, point a desktop browser at http://127.0.0.1:9222");
}

const StartHook registerWebViewCommands([] {
    DebugConsole::RegisterCommand(
        {"EnableWebViewDebugging", "Lets a desktop browser inspect web pages.", {nullptr, &EnableWebViewDebugging}});
});

} // namespace

namespace QZBaseWebView {

int OpenCustomizedWebView(const std::string& url, const QZBaseWebViewConfig& webviewConfig) {
    // A store's page is of no use in the web view.
    if (!QZBaseWebViewSupportChecker::IsWebViewSupported() || !Url::Parse(url).IsWeb()) {
        if (Device::OpenAddress(url)) state->openedInBrowser.Raise(url);
        return NoWebViewID;
    }
    if (state->overlay) {
        QZLogger::LogError(LogTag,
                           "WebView is already in use. Close the current webview instance before starting a new one.");
        return NoWebViewID;
    }
    const auto overlay = Template::Get("QZBaseWebViewOverlay").Instantiate<QZBaseWebViewOverlay>();
    state->overlay = overlay;
    Forward(overlay->OnWebViewPageStarted, state->pageStarted);
    Forward(overlay->OnWebViewPageLoaded, state->pageLoaded);
    Forward(overlay->OnWebViewErrorReceived, state->errorReceived);
    Forward(overlay->OnWebViewMessageReceived, state->messageReceived);
    overlay->OnWebViewFinished.Add(nullptr, &HandleOnWebViewFinished);

    const int id = overlay->LoadWebView(url, webviewConfig);
    state->opened.Raise(id);
    return id;
}

int OpenWebView(const std::string& url) {
    return OpenCustomizedWebView(url, {});
}

void OpenPageInCurrentWebView(const std::string& url) {
    if (state->overlay)
        state->overlay->LoadPage(url);
    else
        OpenWebView(url);
}

void ReloadCurrentPage() {
    if (state->overlay) state->overlay->ReloadPage();
}

void ShowToolbar() {
    if (state->overlay) state->overlay->ShowToolbar();
}

void AddJavaScript(const std::string& javascript, const JavaScriptCallback& callback) {
    // What a script declares stays in the page, so adding one is running it.
    EvaluateJavaScript(javascript, callback);
}

void EvaluateJavaScript(const std::string& javascript, const JavaScriptCallback& callback) {
    if (state->overlay) state->overlay->EvaluateJavaScript(javascript, callback);
}

void CloseWebView(bool revertToOriginalOrientation) {
    if (state->overlay) state->overlay->CloseWebView(revertToOriginalOrientation);
}

void ToggleAndroidLoadingIndicator(bool enabled) {
    if (state->overlay) state->overlay->ToggleAndroidLoadingIndicator(enabled);
}

int CurrentWebViewID() {
    return state->overlay ? state->overlay->CurrentWebViewID() : NoWebViewID;
}

std::string CurrentWebPageUrl() {
    return state->overlay ? state->overlay->CurrentWebPageUrl() : "";
}

std::string EscapeForScript(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        if (c < ' ' || std::string_view("\\'\"`$<").find(char(c)) != std::string_view::npos)
            escaped += fmt::format("\\x{:02x}", c);
        else
            escaped += char(c);
    }
    return escaped;
}

Event<int>& OnWebViewOpened() {
    return state->opened;
}

Event<int>& OnWebViewClosed() {
    return state->closed;
}

Event<const std::string&>& OnWebViewPageStarted() {
    return state->pageStarted;
}

Event<const std::string&>& OnWebViewPageLoaded() {
    return state->pageLoaded;
}

Event<const std::string&>& OnURLOpenedInBrowser() {
    return state->openedInBrowser;
}

Event<int, const std::string&>& OnWebViewErrorReceived() {
    return state->errorReceived;
}

Event<const std::string&, const std::string&, const MessageArguments&>& OnWebViewMessageReceived() {
    return state->messageReceived;
}

} // namespace QZBaseWebView

bool QZBaseWebViewSupportChecker::IsWebViewSupported() {
    return WebView::IsAvailable() && (!Device::IsIOS() || QZBaseVersionChecker::IsEqualOrHigheriOSVersionThan("10"));
}

bool QZBaseWebViewSupportChecker::ShouldIgnoreRotationOnDevice() {
    return QZBaseRuntimePlatformHelper::CurrentPlatform() == QZPlatform::BuBuGao;
}
