#pragma once

#include "engine/Prelude.h"
#include "services/backend/webview/QZBaseWebViewConfig.h"

/// The one way in which the app shows a web page: over the whole screen, one at a time. This does not ask the
/// parents' gate. The page talks to the app by navigating to "oddmere://path?key=value".
namespace QZBaseWebView {

inline constexpr int NoWebViewID = -1;
inline constexpr std::string_view SchemePrefix = "oddmere://";

using MessageArguments = std::map<std::string, std::string>;
using JavaScriptCallback = Callback<const QZBaseWebViewJavaScriptPayload&>;

/// Gives the overlay's id, or NoWebViewID when a page is open already, when the address is no web address, and when
/// it went to the external browser instead.
int OpenCustomizedWebView(const std::string& url, const QZBaseWebViewConfig& webviewConfig);
int OpenWebView(const std::string& url);
/// Opens a web view when there is none.
void OpenPageInCurrentWebView(const std::string& url);

// Without an open page these do nothing, and call no callback.
void ReloadCurrentPage();
void ShowToolbar();
void AddJavaScript(const std::string& javascript, const JavaScriptCallback& callback = {});
void EvaluateJavaScript(const std::string& javascript, const JavaScriptCallback& callback = {});
void CloseWebView(bool revertToOriginalOrientation = true);
void ToggleAndroidLoadingIndicator(bool enabled);

int CurrentWebViewID();
std::string CurrentWebPageUrl();

/// For a value that goes between quotes, of either kind, in a script.
std::string EscapeForScript(std::string_view text);

// With the overlay's id.
Event<int>& OnWebViewOpened();
Event<int>& OnWebViewClosed();
// With the address.
Event<const std::string&>& OnWebViewPageStarted();
Event<const std::string&>& OnWebViewPageLoaded();
Event<const std::string&>& OnURLOpenedInBrowser();
/// With the status code and the address.
Event<int, const std::string&>& OnWebViewErrorReceived();
/// With the raw message, its path and its arguments. Only pages of the origin that was opened are heard.
Event<const std::string&, const std::string&, const MessageArguments&>& OnWebViewMessageReceived();

} // namespace QZBaseWebView

namespace QZBaseWebViewSupportChecker {

/// False on iOS before version 10, and in a run that has no browser engine.
bool IsWebViewSupported();
bool ShouldIgnoreRotationOnDevice();

} // namespace QZBaseWebViewSupportChecker
