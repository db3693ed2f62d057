#pragma once

#include "engine/base/Event.h"
#include "engine/ui/UIGraphics.h"
#include "engine/ui/UIPointer.h"
#include "engine/web/Browser.h"

#include <map>

/// A web page in a rectangle of the interface. It takes taps, drags, the wheel and typing. Its browser starts at the
/// first use and ends with it.
class WebView : public UIGraphic, public IPointerHandler, public IDragHandler {
public:
    struct ScriptResult {
        int id = 0;
        std::string value;
        /// 0 for success.
        int code = 0;
    };
    using BrowserFactory = std::function<std::unique_ptr<Browser>(bool isInspectable)>;

    static void Describe(Type<WebView>& type);

    /// Until a run is given a factory, it can show no pages.
    static void SetBrowserFactory(BrowserFactory factory);
    static bool IsAvailable();
    /// Lets a desktop browser inspect the pages of the views that start from now on.
    static void EnableInspection();

    /// Anything but a web address is reported as an error.
    void Load(const std::string& address);
    /// Also starts a browser that has died anew.
    void Reload();
    void GoBack() { Send({Command::GoBack}); }
    void GoForward() { Send({Command::GoForward}); }
    bool CanGoBack() const { return canGoBack; }
    bool CanGoForward() const { return canGoForward; }

    /// Empty until the browser has said what it is.
    const std::string& UserAgent();
    void SetUserAgent(const std::string& text);
    /// Answers in a later frame, with a failure when the browser dies first.
    void RunScript(const std::string& script, Callback<const ScriptResult&> onResult = {});
    void ClearCookies() { Send({Command::ClearCookies}); }
    void CleanCache() { Send({Command::CleanCache}); }
    void SetContextMenuEnabled(bool on) { Send({.kind = Command::SetContextMenu, .a = on}); }

    /// A hidden view goes on loading. It starts hidden.
    void SetShown(bool shown);
    bool IsShown() const { return isShown; }
    /// Shown while a page loads. None turns it off.
    void SetSpinnerText(std::optional<std::string> text) { spinnerText = std::move(text); }

    Event<const std::string&> OnPageStarted;
    // With the status code and the address.
    Event<int, const std::string&> OnPageFinished;
    Event<int, const std::string&> OnPageError;
    /// With the message and the address of the page that sent it.
    Event<const std::string&, const std::string&> OnMessage;
    Event<> OnCloseRequested;
    Event<> OnProcessEnded;

    void OnFrame() override;
    void Arrange() override;
    void Draw(Painter& painter, const Placement& placement, Color tint) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDragged(const PointerEvent& event) override { Scroll(event.pressPosition, event.delta); }

private:
    using Command = BrowserCommand::Kind;

    void StartBrowser();
    void Send(const BrowserCommand& command);
    void Handle(const BrowserNotice& notice);
    void HandleEnd(bool isBrowserGone);
    void FitBrowser();
    void ForwardWheelAndKeys();
    void Scroll(Vec2 screenPoint, Vec2 fingerStep);
    BrowserCommand At(Command kind, Vec2 screenPoint) const;

    Ref<Object> spinner;
    Ref<UIText> spinnerLabel;

    std::unique_ptr<Browser> browser;
    Bitmap picture;
    Vec2 browserSize{0};
    std::string url;
    std::string userAgent;
    std::optional<std::string> spinnerText;
    std::map<int, Callback<const ScriptResult&>> runningScripts;
    int lastScriptId = 0;
    bool wasStarted = false;
    bool isShown = false;
    bool isLoading = false;
    bool canGoBack = false;
    bool canGoForward = false;
};
