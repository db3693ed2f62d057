#include "engine/drawing/Drawing.h"
#include "engine/services/Files.h"
#include "engine/web/WebView.h"
#include "platform/webview/BrowserProcess.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "support/BackendTest.h"

#include <signal.h>
#include <unistd.h>

using namespace QZBaseWebView;
using namespace std::chrono_literals;

namespace {

class RealBrowser : public BackendTest {
protected:
    void SetUp() override {
        if (!CanStartBrowserProcess()) GTEST_SKIP() << "there is no display";
        WebView::SetBrowserFactory([](bool isInspectable) { return StartBrowserProcess(isInspectable, 50ms); });
        OnWebViewPageLoaded().Add(this, [this] { ++loads; });
    }

    // The count runs over the whole test, so each wait names the total: Loads(2) means one more
    // page after the first.
    bool Loads(int count) {
        return RunUntil([&] { return loads >= count; }, 60s);
    }
    std::string Evaluate(const std::string& script) {
        // Shared with the callback, because an answer may come after the wait has timed out and
        // this function has returned; a reference to a local would then dangle.
        const auto result = std::make_shared<std::optional<std::string>>();
        EvaluateJavaScript(script, {this, [result](const auto& payload) { *result = payload.Data; }});
        RunUntil([&] { return result->has_value(); });
        return result->value_or("no answer");
    }
    bool Becomes(const std::string& condition) {
        return RunUntil([&] { return Evaluate(condition) == "true"; });
    }
    void TapElement(const std::string& selector) {
        const std::string box = "document.querySelector('" + EscapeForScript(selector) + "').getBoundingClientRect()";
        const Rect page = Object::FindFirst<WebView>()->GetRect()->ScreenRect();
        // Page coordinates grow downwards from the top, screen ones upwards. With the page's top
        // at 720, an element at y 100 is tapped at 720 - 100 - 10 = 610, just inside its corner.
        TapAt({page.min.x + std::stof(Evaluate(box + ".x")) + 20, page.max.y - std::stof(Evaluate(box + ".y")) - 10});
    }
    /// The one child of this process.
    static pid_t BrowserProcessId() {
        const auto children = Files::Read(fmt::format("/proc/self/task/{}/children", ::getpid()));
        // Yields 0 if there is no child or its number can't be read.
        return ParseInt(Split(Trim(children.value_or("")), ' ').back()).value_or(0);
    }

    int loads = 0;
};

TEST_F(RealBrowser, ShowsAPageThatTakesTouchesHearsTheGameAndClosesItself) {
    OpenWebView(server.Address("/pages/hello"));
    ASSERT_TRUE(Loads(1));
    EXPECT_TRUE(Shows("Done"));
    EXPECT_TRUE(ContainsText(server.Requests("/pages/hello").at(0).headers.at("user-agent"), "/kestova-com."));
    EXPECT_EQ(Evaluate("document.getElementById('storage').textContent"),
              R"x(sessionStorage=dataUpdated {"SafeArea":"(x:0.00, y:0.00, width:1280.00, height:720.00)",)x"
              R"("HasToolbar":true})");
    EXPECT_TRUE(RunUntil([] { return Drawing::Screenshot().ColorAt(1270, 710) == Color::FromHex(0xfff6e5); }));

    TapElement("input");
    EXPECT_TRUE(Becomes("document.activeElement.tagName == 'INPUT'"));
    Input::FeedText("hi");
    EXPECT_TRUE(Becomes("document.activeElement.value == 'hi'"));

    TapElement("a[href='privacy']");
    ASSERT_TRUE(Loads(2));
    EXPECT_EQ(CurrentWebPageUrl(), server.Address("/pages/privacy"));
    // The page must be taller than the view to scroll. Moving the finger up from 100 to 300 then
    // scrolls it by 200.
    Evaluate("document.body.style.height = '3000px'");
    Input::FeedTouchDown(0, {600, 100});
    Step();
    Input::FeedTouchMove(0, {600, 300});
    Step();
    Input::FeedTouchUp(0);
    EXPECT_TRUE(Becomes("scrollY == 200"));

    // Going back loads the first page again, which counts as the third load and has the link that
    // closes the view.
    TapAt(Object::Find("LandscapeToolbar/BackButton")->Get<UIRect>()->ScreenRect().Center());
    ASSERT_TRUE(Loads(3));
    TapElement("a[href='oddmere://home']");
    EXPECT_TRUE(RunUntil([] { return CurrentWebViewID() == NoWebViewID; }));
}

TEST_F(RealBrowser, AFrameOfAnotherOriginCannotSpeakForThePage) {
    // A second server has its own port and so is another origin. The same address closes the view
    // when the page itself goes there.
    LoopbackServer stranger;
    stranger.On("/", {200, "<script>location = 'oddmere://home'</script>", "text/html"});
    server.On("/", {200, "<iframe src='" + stranger.Address("/") + "'></iframe>", "text/html"});
    OpenWebView(server.Address("/"));
    ASSERT_TRUE(Loads(1));
    Run(0.5f);
    // Proves that the frame was really loaded, so that the view staying open means something.
    EXPECT_EQ(stranger.Requests("/").size(), 1u);
    EXPECT_NE(CurrentWebViewID(), NoWebViewID);
}

TEST_F(RealBrowser, AKilledBrowserIsStartedAgainAndTheOverlayStillCloses) {
    OpenCustomizedWebView(server.Address("/pages/hello"), {.ShowToolbar = false});
    ASSERT_TRUE(Loads(1));
    ExpectError("OnWebContentProcessTerminated");
    // Must stop the test on 0, since kill with process id 0 would signal this test's whole process
    // group.
    ASSERT_GT(BrowserProcessId(), 0);
    ::kill(BrowserProcessId(), SIGKILL);
    ASSERT_TRUE(Loads(2));
    TapLabel("Done");
    EXPECT_EQ(CurrentWebViewID(), NoWebViewID);
}

} // namespace
