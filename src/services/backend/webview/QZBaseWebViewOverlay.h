/*
 * Declares the component that holds one web page's parts: the view, its rect, two toolbar visuals
 * and the loading indicator, tied together by one id and one stage. LoadWebView returns that id at
 * once, while PrepareUserAgent is a routine that can wait and OpenWebView takes the user agent as
 * an argument. The Handle methods take news of pages, errors, messages and an ended process, and
 * the public events carry such news to the app.
 */
#pragma once

#include "engine/web/WebView.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "services/backend/webview/QZBaseWebViewOrientationHelper.h"
#include "services/backend/webview/QZBaseWebViewToolbarCustom.h"

class QZBaseWebViewBackgroundLoadingIndicator;
class QZSafeAreaScaler;

/// The screen around one web page: it turns the app for the page, introduces the app to it, hears its messages and
/// makes sure that there is always a way out.
class QZBaseWebViewOverlay : public Component {
public:
    static void Describe(Type<QZBaseWebViewOverlay>& type);

    /// Gives the overlay's id at once; the page shows later.
    int LoadWebView(const std::string& url, const QZBaseWebViewConfig& webviewConfig);
    /// From now on, pages of this address's origin are heard too.
    void LoadPage(const std::string& url);
    void ReloadPage();
    void EvaluateJavaScript(const std::string& javascript, const QZBaseWebView::JavaScriptCallback& callback);
    void ShowToolbar();
    void ToggleAndroidLoadingIndicator(bool enabled);
    void CloseWebView(bool revertToOriginalOrientation);

    // NoWebViewID as long as no id has been assigned.
    int CurrentWebViewID() const { return id; }
    const std::string& CurrentWebPageUrl() const { return currentWebPageUrl; }

    Event<int> OnWebViewFinished;
    Event<const std::string&> OnWebViewPageStarted;
    Event<const std::string&> OnWebViewPageLoaded;
    Event<int, const std::string&> OnWebViewErrorReceived;
    Event<const std::string&, const std::string&, const QZBaseWebView::MessageArguments&> OnWebViewMessageReceived;

    void OnFrame() override;
    void OnAppPaused(bool paused) override;

private:
    enum class Stage { Preparing, Open, Closing };

    void ApplyPreShowOptions();
    Routine PrepareUserAgent();
    void OpenWebView(const std::string& userAgent);
    void SetUpAndroidSafeArea();
    void ClearCookies(bool shouldClearCookies);
    // Closes with the turn back to the original orientation. Having no parameter, it fits the
    // Callback<> that the toolbar takes for its Done button.
    void CloseAndDestroyWebView() { CloseWebView(true); }
    void Finish();

    void HandleOnPageStarted(const std::string& url);
    void HandleOnPageFinished(int statusCode, const std::string& url);
    void HandleOnPageError(int statusCode, const std::string& url);
    void HandleOnProcessEnded();
    void HandleOnMessage(const std::string& rawMessage, const std::string& senderUrl);
    void ApplyBuiltInMessage(std::string_view message);
    void HideWebView();
    void ShowWebView();

    Ref<UIImage> background;
    Ref<QZBaseWebViewRect> webViewRect;
    Ref<WebView> webView;
    Ref<QZBaseWebViewBackgroundLoadingIndicator> loadingIndicator;
    Ref<QZSafeAreaScaler> safeAreaScaler;
    Ref<QZBaseWebViewToolbarCustomVisual> portraitToolbar, landscapeToolbar;

    int id = QZBaseWebView::NoWebViewID;
    Stage stage = Stage::Preparing;
    QZBaseWebViewConfig config;
    std::string currentWebPageUrl;
    // A set, so an origin opened twice is held once.
    std::set<std::string> openedOrigins;
    std::optional<QZBaseWebViewOrientationHelper> orientationHelper;
    // Empty at first, because the toolbar's constructor needs the web view and hooks up the
    // buttons at once.
    std::optional<QZBaseWebViewToolbarCustom> toolbar;
    bool cleansCacheAtFirstPage = false;
    int processEnds = 0;
};
