/*
 * Opens web pages in a scripted browser and checks which messages and addresses are accepted,
 * where the page lies and how it can be left. Open and Say do their work and then let a few frames
 * pass, since the browser's notices and commands travel between frames. What the page asks for
 * comes in as browser notices, and what the game asks of the browser is read back from the
 * commands it received.
 */
#include "engine/device/Device.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "shell/framework/QZBase.h"
#include "support/InterfaceTest.h"
#include "support/ScriptedBrowser.h"

using namespace QZBaseWebView;

namespace {

using Command = BrowserCommand::Kind;
using Notice = BrowserNotice::Kind;

class WebPage : public InterfaceTest {
protected:
    void Open(const QZBaseWebViewConfig& config = {}, const std::string& url = "https://news.test/today") {
        OpenCustomizedWebView(url, config);
        Step(4);
    }
    void Say(const std::string& message) {
        browser.SendMessage(message);
        Step(2);
    }
    static bool IsOpen() { return CurrentWebViewID() != NoWebViewID; }
    static Rect PageArea() { return Object::FindFirst<WebView>()->GetRect()->ScreenRect(); }

    ScriptedBrowser& browser = ScriptedBrowser::Install();
};

TEST_F(WebPage, OnlyTheOpenedOriginIsHeard) {
    std::vector<std::string> heard;
    OnWebViewMessageReceived().Add(this, [&](const std::string&, const std::string& path, MessageArguments arguments) {
        heard.push_back(path + ":" + arguments["text"]);
    });
    Open();
    // The senders differ from the opened page by host, by scheme, by a host that only looks right
    // because news.test stands before the @ as user information, and by being empty. Had one been
    // heard, the page would have closed and an extra "home:" would stand in the list.
    for (const char* sender : {"https://other.test/", "http://news.test/", "https://news.test@other.test/", ""})
        browser.Tell({Notice::Message, "oddmere://home", sender});
    Say("oddmere://share?text=a%26b");
    EXPECT_TRUE(IsOpen());
    Say("oddmere://home");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(heard, (std::vector<std::string>{"share:a&b", "home:"}));
}

TEST_F(WebPage, LiesBelowTheToolbarAndClearOfANotch) {
    Device::Profile().safeArea = {.left = 50, .top = 40};
    Open();
    EXPECT_VEC_NEAR(PageArea().min, Vec2(50, 0), 0.1f);
    EXPECT_NEAR(PageArea().max.y, Object::Find("LandscapeToolbar")->Get<UIRect>()->ScreenRect().min.y, 0.1f);
    Say("oddmere://hideToolbar");
    // With the toolbar hidden the page covers the whole screen, the notch's side included.
    EXPECT_VEC_NEAR(PageArea().Size(), Vec2(1280, 720), 0.1f);
}

TEST_F(WebPage, OpensOneAtATimeAndOnlyWebAddresses) {
    // The refused address must not be handed on to the device either.
    EXPECT_EQ(OpenWebView("file:///etc/passwd"), NoWebViewID);
    EXPECT_TRUE(Device::OpenedAddresses().empty());
    Open();
    ExpectError("already in use");
    EXPECT_EQ(OpenWebView("https://other.test/"), NoWebViewID);
    OpenPageInCurrentWebView("javascript:alert(1)");
    Step(2);
    EXPECT_EQ(browser.Received(Command::Load), std::vector<std::string>{"https://news.test/today"});
}

TEST_F(WebPage, ThereIsAWayOutWhenTheBrowserIsSilentOrKeepsDying) {
    browser.answers = false;
    const QZBaseWebViewConfig locked{.ShowToolbar = false, .EnableAndroidBackButton = false};
    Open(locked);
    // The page has neither toolbar nor back key, so after six seconds of silence a Done button has
    // to be there.
    Run(6);
    TapLabel("Done");
    EXPECT_FALSE(IsOpen());

    ExpectError("OnWebContentProcessTerminated");
    browser.answers = true;
    Open(locked);
    // Loads from the first half may still be in the record, so only the difference counts. Five
    // deaths bring two reloads, and then Done again.
    const size_t loadsBefore = browser.Received(Command::Load).size();
    for (int death = 0; death < 5; ++death) {
        browser.Tell({Notice::Gone});
        Step(3);
    }
    EXPECT_EQ(browser.Received(Command::Load).size() - loadsBefore, 2u);
    TapLabel("Done");
    EXPECT_FALSE(IsOpen());
}

TEST_F(WebPage, TurnsThePhoneAndBackAlsoWhenClosedDuringTheTurn) {
    Device::Profile().platform = DevicePlatform::Android;
    // The address asks for portrait and wins over the landscape in the config. The round of zero
    // seconds closes during the turn, before anything is loaded, and must come first because the
    // load record is expected to be still empty.
    for (const float secondsOpen : {0.f, 1.f}) {
        Open({.WebViewOrientation = WebViewOrientation::Landscape}, "https://news.test/?Webview-Orientation=portrait");
        Run(secondsOpen);
        EXPECT_EQ(Device::Orientation() == ScreenOrientation::Portrait, secondsOpen > 0);
        CloseWebView();
        Run(1);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Device::Orientation(), ScreenOrientation::LandscapeLeft);
        EXPECT_EQ(browser.Received(Command::Load).empty(), secondsOpen == 0);
    }
}

} // namespace
