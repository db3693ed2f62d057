#pragma once

#include "platform/webview/BrowserChannel.h"

#include <webkit2/webkit2.h>

/// A WebKit view in a window that is never shown. It obeys the game's commands and sends back its picture, and
/// opens nothing of its own: no menus, dialogs, windows or downloads.
class OffscreenPage {
public:
    OffscreenPage(const std::string& dataFolder, bool isSandboxed, bool isInspectable);

private:
    using Notice = BrowserNotice::Kind;

    void ConnectSignals();
    void ObeyCommands();
    void Obey(const BrowserCommand& command);
    void Clear(WebKitWebsiteDataTypes types);
    void RunScript(int id, const std::string& script);
    void Tap(int x, int y);
    void Scroll(const BrowserCommand& command);
    void PressKey(const std::string& name);
    void Deliver(GdkEvent* event, GdkDevice* device);

    void HandleLoad(WebKitLoadEvent event);
    bool AllowsNavigation(WebKitNavigationAction* action, bool isNewWindow);
    bool AllowsResponse(WebKitResponsePolicyDecision* decision) const;
    std::string Address() const;
    void SendPicture();

    BrowserChannel channel{BrowserChannel::SocketDescriptor};
    GtkWidget* window;
    WebKitWebView* view;
    // While a page loads, the view's own address can be either of these.
    std::string committedAddress;
    std::string requestedAddress;
    bool hasLoadFailed = false;
    bool isClearing = false;
    bool hasNewPicture = false;
    bool isGameReadingPicture = false;
};
