/*
 * Tests the WeChat bridge from a web page's messages and from direct calls on the SDK manager.
 * Both paths end in the plugin's recorded calls, and the plugin's replies come back through one
 * listener object, as callbacks or as a script run in the page. A desktop case shows the manager
 * answering by itself without touching the plugin. The last test covers how the subscription
 * address is derived from the user data address.
 */
#include "WeChatTest.h"
#include "services/backend/webview/QZBaseWebView.h"
#include "services/parents_center/wechat/data/QZWeChatDataRequestProcessor.h"
#include "services/parents_center/wechat/sdk/QZWeChatSDKConfig.h"
#include "services/parents_center/wechat/sdk/QZWeChatSDKManager.h"
#include "support/ScriptedBrowser.h"

namespace {

using Command = BrowserCommand::Kind;
using Arguments = std::vector<std::string>;

class PageSharing : public WeChatTest {
protected:
    // Start comes first, and the scripted browser must be installed before the web view opens. Say
    // relies on the pointer set here.
    void OpenPage() {
        Start();
        browser = &ScriptedBrowser::Install();
        // Both ways of sharing succeed at once, reporting "0" for a friend and "1" for moments.
        // The std::string makes the comparison one of text, not of pointers.
        for (const char* method : {"ShareUrlToFriend", "ShareUrlToMoments"})
            Device::Profile().plugins.push_back(
                Answer(method, {.messages = {{"QZWeChatSDKListener", "OnShareSucceedCallback",
                                              method == std::string("ShareUrlToFriend") ? "0" : "1"}}}));
        QZBaseWebView::OpenWebView("https://news.test/today");
        Step(4);
    }
    void Say(const std::string& message) {
        browser->SendMessage(message);
        Step(4);
    }
    // Gives the arguments of the latest call, or an empty list if there was none, which lets a
    // test assert that nothing was shared.
    static Arguments Shared(const char* method) {
        const auto calls = Sdk().Calls(method);
        return calls.empty() ? Arguments{} : calls.back().arguments;
    }

    ScriptedBrowser* browser = nullptr;
};

TEST_F(PageSharing, SharesWhatThePageAsksForAndTellsItWhenWeChatHasShared) {
    OpenPage();
    // The action's name is matched without regard to case. For this action the address runs to the
    // end of the message, so its own "&y=2" is kept and not read as another parameter.
    Say("oddmere://wechatshareimageurltofriend?url=https://cdn.test/a.png?x=1&y=2");
    EXPECT_EQ(Shared("ShareImageUrlToFriend"), Arguments{"https://cdn.test/a.png?x=1&y=2"});

    // Values are decoded and trimmed, so "%20Cakes%20" becomes "Cakes", and the picture's address
    // loses its query "?v=3".
    Say("oddmere://WeChatShareUrlToMoments?title=%20Cakes%20&description=Bake&url=https://news.test/cakes"
        "&urlImage=https://cdn.test/t.png?v=3");
    EXPECT_EQ(Shared("ShareUrlToMoments"),
              (Arguments{"Cakes", "Bake", "https://news.test/cakes", "https://cdn.test/t.png"}));
    const auto scripts = browser->Received(Command::RunScript);
    EXPECT_TRUE(Contains(scripts, "notify2H5('wechat_sharing=WeChatShareToMoments')"));

    ExpectError("Missing parameters for WeChat sharing to friend");
    // A title that is blank after trimming counts as missing, just like the absent picture address
    // in the next message.
    Say("oddmere://WeChatShareUrlToFriend?title=%20&description=d&url=https://x.test/&urlImage=https://x.test/i.png");
    Say("oddmere://WeChatShareUrlToFriend?title=t&description=d&url=https://x.test/");
    EXPECT_TRUE(Shared("ShareUrlToFriend").empty());

    Say("oddmere://WeChatMiniProgram?id=gh_1&path=pages/home");
    EXPECT_EQ(Shared("OpenWeChatMiniProgram"), (Arguments{"gh_1", "pages/home"}));
}

using WeChatSdk = WeChatTest;

TEST_F(WeChatSdk, PassesOnWhatWeChatSays) {
    Device::Profile().platform = DevicePlatform::Android;
    Device::Profile().plugins = {
        Answer("IsWeChatAppInstalled", {.result = "true"}),
        Answer("AuthLogin", {.messages = {{"QZWeChatSDKListener", "OnAuthLoginAcceptedCallback", "c1"}}})};
    QZWeChatSDKManager sdk;
    sdk.Initialize();
    std::vector<std::string> heard;
    sdk.TryAuthLogin({this, [&](const std::string& code) { heard.push_back("first " + code); }});
    // There is one place for a login callback, and the later call takes it over. Both logins are
    // answered, so "second c1" is heard twice and the first callback not at all.
    sdk.TryAuthLogin({this, [&](const std::string& code) { heard.push_back("second " + code); }});
    sdk.OnSDKShareSucceed.Add(this, [&](QZWeChatSDKShareType type) { heard.push_back(EnumName(type)); });
    // "1" means moments. "x" is no number and "7" no known type; both are dropped without an
    // event.
    for (const char* type : {"1", "x", "7"}) Plugin::Send({"QZWeChatSDKListener", "OnShareSucceedCallback", type});
    Step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"second c1", "second c1", "ShareToMoments"}));

    // Only an image prefix at the very start is cut off: "data:image/png;base64,iVBO" is passed on
    // as "iVBO". The same marker further on, or a text prefix, leaves the string unchanged.
    sdk.ShareImageToFriend("data:image/png;base64,iVBO");
    sdk.ShareImageToFriend("iVBO data:image/png;base64,");
    sdk.ShareImageToFriend("data:text/plain;base64,aGk=");
    const auto calls = Sdk().Calls("ShareImageToFriend");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].arguments.at(0), "iVBO");
    EXPECT_EQ(calls[1].arguments.at(0), "iVBO data:image/png;base64,");
    EXPECT_EQ(calls[2].arguments.at(0), "data:text/plain;base64,aGk=");

    EXPECT_EQ(QZWeChatSDKConfigManager::GetUniversalLinkParameter(), "oddmerestreet");
    // The plugin addresses its replies to this name, so it has to equal the one used in the
    // messages above.
    EXPECT_TRUE(
        ContainsText(Sdk().Calls("Initialize").at(0).arguments.at(0), R"("ListenerObjectName":"QZWeChatSDKListener")"));
}

TEST_F(WeChatSdk, OnADesktopWeChatIsNeverThere) {
    QZWeChatSDKManager sdk;
    sdk.Initialize();
    int missing = 0;
    sdk.OnSDKWeChatAppNotInstalled.Add(this, [&] { ++missing; });
    sdk.TryOneTimeSubscriptionMessage();
    sdk.TryAuthLogin({this, [](const std::string&) {}});
    sdk.TryOpenWeChatApp();
    // One report for each of the three requests, made within the calls, since no step is run.
    EXPECT_EQ(missing, 3);
    EXPECT_TRUE(Plugin::AllCalls().empty());
}

TEST(WeChatUserBackEnd, SubscribesBesideTheUserDataAddress) {
    using P = QZWeChatDataRequestProcessor;
    // The last segment of the path is replaced, so /api/wx/user becomes
    // /api/wx/subscribe/oneTimeMessage. The query is dropped first; otherwise the slash in
    // "?x=a/b" would be taken for the last one. An address without a path after its host is
    // refused.
    EXPECT_EQ(P::SubscribeUrl("https://wx.test/api/wx/user"), "https://wx.test/api/wx/subscribe/oneTimeMessage");
    EXPECT_EQ(P::SubscribeUrl("https://wx.test/user?x=a/b"), "https://wx.test/subscribe/oneTimeMessage");
    for (const char* refused : {"https://wx.test", "user", ""}) EXPECT_EQ(P::SubscribeUrl(refused), std::nullopt);
}

} // namespace
