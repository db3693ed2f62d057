/*
 * Follows the WeChat popup from launch through its picture, the tap, the parents' gate and the
 * subscription to the closing question. A loopback server plays the backend, and the plugin's
 * recorded calls show what reached WeChat. Tests call Start first, set the subscription's outcome
 * before asking for the popup, and then wait for it with ShowPopup. Preferences outlive a new
 * Start, so the showing count and cached user data carry over until a test deletes them. Further
 * tests cover the queue of small question popups and the timing of the update alert.
 */
#include "WeChatTest.h"
#include "common/events/FrameworkEvents.h"
#include "common/events/QZBaseEventAggregator.h"
#include "engine/services/Preferences.h"
#include "services/backend/updater/QZUpdater.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/parents_center/wechat/popups/QZWeChatCustomPopup.h"

namespace {

constexpr char UserPath[] = "/china/wx/user";
constexpr char SubscribePath[] = "/china/wx/subscribe/oneTimeMessage";
constexpr char PicturePath[] = "/pictures/wechat-follow.png";

using FollowPopup = WeChatTest;

TEST_F(FollowPopup, ShowsByItselfOnceItsPictureHasComeAndThenNotAgainUntilTheBackendSaysSo) {
    Start();
    // The picture has not come yet, so the request is turned down for now, but the popup appears
    // later without being asked again.
    EXPECT_FALSE(WeChat().AnimateInWeChatPopup());
    ASSERT_TRUE(ShowPopup());
    EXPECT_TRUE(WeChat().AnimateInWeChatPopup());
    EXPECT_EQ(Preferences::GetInt("QZWeChatPopupShowCount"), 1);
    TapClose();
    Run(1);
    EXPECT_FALSE(WeChat().IsModuleOnScreen());
    EXPECT_FALSE(QZBase::IsOnScreen());

    // The same section again: the picture comes from the cache, and the one showing allowed is used up.
    Start();
    // Waiting for the session first makes sure the refusal below comes from the used-up count and
    // not from data still loading.
    ASSERT_TRUE(RunUntil([] { return WeChat().IsWeChatSessionActive(); }));
    Run(2);
    EXPECT_FALSE(WeChat().AnimateInWeChatPopup());
    Run(2);
    EXPECT_FALSE(PopupShows());
    EXPECT_EQ(server.Requests(PicturePath).size(), 1u);

    // The timestamp is changed inside this section only and the section then put back into the
    // whole data, so equal timestamps elsewhere stay as they are. Going from "1" to "2" makes the
    // popup due again despite the stored count of 1.
    const std::string section = server.Sample("sections/wechatData.json");
    server.On("/china/",
              {.body = ReplaceAll(Data(), section,
                                  ReplaceAll(section, R"("configTimestamp": "1")", R"("configTimestamp": "2")"))});
    // With this address silent, the changed data can only come from the other one.
    server.On("/global/", {.fault = LoopbackServer::Reply::Fault::Silent});
    Start();
    WeChat().AnimateInWeChatPopup();
    EXPECT_TRUE(ShowPopup());
}

TEST_F(FollowPopup, WaitsForTheServerToSayThatAKnownUserDoesNotFollow) {
    for (const bool isFollowing : {true, false}) {
        SCOPED_TRACE(isFollowing);
        // The cache says "not following" in both passes, so the difference between them can only
        // come from the server's answer. The id has characters that need encoding: "o&1 ?" must be
        // sent as "o%261%20%3F".
        Preferences::SetText("QZWeChatUserDataCache", R"({"openID": "o&1 ?", "isFollowing": false})");
        Preferences::Save();
        // The doubled braces are fmt's way of printing one brace. The delay leaves a stretch in
        // which only the cached answer is known, and the popup must not show on that alone.
        server.On(UserPath, {.body = fmt::format(R"({{"openID": "o&1 ?", "isFollowing": {}}})", isFollowing),
                             .delayMilliseconds = 300});
        Start();
        WeChat().AnimateInWeChatPopup();
        ASSERT_TRUE(RunUntil([] { return WeChat().IsWeChatSessionActive(); }));
        EXPECT_FALSE(PopupShows());
        // What should come may take long on a busy machine; what should not is given two seconds.
        EXPECT_EQ(RunUntil([] { return PopupShows(); }, std::chrono::seconds(isFollowing ? 2 : 60)), !isFollowing);
        EXPECT_EQ(WeChat().IsUserFollowing(), isFollowing);
        EXPECT_TRUE(ContainsText(server.Requests(UserPath).back().target, "openId=o%261%20%3F&bundleId="));
        // Clears the showing count and the caches, so that the second pass starts like the first.
        Preferences::DeleteAll();
    }
}

TEST_F(FollowPopup, ATapPastTheGateSubscribesAndOffersToOpenWeChat) {
    Start();
    // The quote in the id checks both encodings: it must appear as \" in the JSON body and as %22
    // in the address.
    SubscriptionEndsWith(R"(open"id)");
    WeChat().AnimateInWeChatPopup();
    ASSERT_TRUE(ShowPopup());
    TapPicture();
    ASSERT_TRUE(RunUntil([] { return Shows("订阅成功"); }));
    EXPECT_TRUE(WeChat().IsModuleOnScreen());

    const auto subscription = server.Requests(SubscribePath).at(0);
    EXPECT_EQ(subscription.method, "POST");
    // The body is compared as a whole, field order included. The page's address is put in at run
    // time because it belongs to the running server.
    EXPECT_EQ(subscription.body, R"({"bundleId":"com.kestova.oddmere.street","openId":"open\"id","templateId":"tpl-7",)"
                                 R"("url":")" +
                                     server.Address("/pages/hello") + R"(","platform":"Unknown"})");
    // The latest user request carries the id that the subscription returned, so the user's data
    // are fetched for it.
    EXPECT_TRUE(ContainsText(server.Requests(UserPath).back().target, "openId=open%22id"));
    Run(1);
    // Agreeing opens WeChat once and also takes the module off the screen.
    TapLabel("打开微信");
    Run(1);
    EXPECT_EQ(Sdk().Calls("OpenWeChatApp").size(), 1u);
    EXPECT_FALSE(WeChat().IsModuleOnScreen());
}

TEST_F(FollowPopup, ASubscriptionThatGoesWrongFreesTheScreen) {
    struct Case {
        std::optional<std::string> openId;
        Reply answer;
    };
    // No id stands for a cancelled subscription. Of the answers for "o1", each lacks one thing
    // success needs: a good status, "data" that is true, a "code", or readable JSON.
    const Case cases[]{{std::nullopt, {}},
                       {"", {}},
                       {"o1", {.status = 500, .body = R"({"code": 0, "data": true})"}},
                       {"o1", {.body = R"({"code": 0, "data": false})"}},
                       {"o1", {.body = R"({"data": true})"}},
                       {"o1", {.body = "<html>"}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer.body + test.openId.value_or("(cancelled)"));
        // The popup may show only once per configuration, so without this the second case would
        // wait for it in vain.
        Preferences::DeleteAll();
        server.On(SubscribePath, test.answer);
        Start();
        if (test.answer.status == 500) ExpectError("500");
        if (test.answer.body == "<html>") ExpectError("Problem setting");
        SubscriptionEndsWith(test.openId);
        WeChat().AnimateInWeChatPopup();
        ASSERT_TRUE(ShowPopup());
        TapPicture();
        // Whatever went wrong, nothing may stay on the screen, or the user would be stuck behind
        // it.
        EXPECT_TRUE(RunUntil([] { return !QZBase::IsOnScreen(); }, std::chrono::seconds(60)));
        Run(1);
        EXPECT_FALSE(Shows("订阅成功"));
    }
}

TEST_F(FollowPopup, WithoutWeChatTheParentIsToldSoAndNothingIsShared) {
    Start(false);
    WeChat().AnimateInWeChatPopup();
    ASSERT_TRUE(ShowPopup());
    TapPicture();
    // The popup itself shows without WeChat too; only the tap finds out, and the notice then stays
    // until it is confirmed.
    ASSERT_TRUE(RunUntil([] { return Shows("您的设备未安装微信"); }));
    EXPECT_TRUE(QZBase::IsOnScreen());
    Run(1);
    TapLabel("知道了");
    Run(1);
    EXPECT_FALSE(QZBase::IsOnScreen());
    EXPECT_TRUE(Sdk().Calls("OneTimeSubscriptionMessage").empty());

    // Direct calls are checked as well: sharing does nothing, and opening a mini program reports
    // false.
    WeChat().ShareUrlToFriend("t", "d", "https://x.test/", "https://x.test/t.png");
    EXPECT_FALSE(WeChat().OpenWeChatMiniProgram("id", "path"));
    EXPECT_TRUE(Sdk().Calls("ShareUrlToFriend").empty());
}

TEST_F(FollowPopup, TheBackKeyClosesItAndCountsAsNoOnTheLastQuestion) {
    Start();
    SubscriptionEndsWith("o1");
    WeChat().AnimateInWeChatPopup();
    ASSERT_TRUE(ShowPopup());
    PressBackKey();
    Run(1);
    EXPECT_FALSE(QZBase::IsOnScreen());

    // The first half used up the one showing allowed, so the count has to go before the popup can
    // appear again.
    Preferences::DeleteAll();
    Start();
    SubscriptionEndsWith("o1");
    WeChat().AnimateInWeChatPopup();
    ASSERT_TRUE(ShowPopup());
    TapPicture();
    ASSERT_TRUE(RunUntil([] { return Shows("订阅成功"); }));
    Run(1);
    // The subscription has already succeeded here. The back key only declines the offer to open
    // WeChat, so the screen is freed without that call.
    PressBackKey();
    Run(1);
    EXPECT_FALSE(QZBase::IsOnScreen());
    EXPECT_TRUE(Sdk().Calls("OpenWeChatApp").empty());
}

TEST_F(FollowPopup, AnUntappablePictureStillCloses) {
    const std::string section = server.Sample("sections/wechatData.json");
    server.On("/china/", {.body = ReplaceAll(Data(), R"("turnOffPopupInteraction": false)",
                                             R"("turnOffPopupInteraction": true)")});
    server.On("/global/", {.fault = LoopbackServer::Reply::Fault::Silent});
    Start();
    SubscriptionEndsWith("o1");
    WeChat().AnimateInWeChatPopup();
    ASSERT_TRUE(ShowPopup());
    // The tap must not reach the subscription, yet the popup has to remain for the close button
    // tried next.
    TapPicture();
    Run(1);
    EXPECT_TRUE(Sdk().Calls("OneTimeSubscriptionMessage").empty());
    TapClose();
    Run(1);
    EXPECT_FALSE(QZBase::IsOnScreen());
}

using WeChatCustomPopup = InterfaceTest;

TEST_F(WeChatCustomPopup, OneAtATimeEachWithItsOwnTextsAndOneAnswer) {
    std::vector<std::string> answers;
    QZWeChatCustomPopup::ShowTwoButton("First?", "Yes", "No",
                                       {this, [&](bool isOK) { answers.push_back(isOK ? "yes" : "no"); }});
    // Asked for while the first popup is still open, so it has to wait its turn and keep its own
    // texts and callback until then.
    QZWeChatCustomPopup::ShowOneButton("Second", "Fine", {this, [&] { answers.push_back("fine"); }});
    Run(1);
    EXPECT_TRUE(Shows("First?"));
    EXPECT_FALSE(Shows("Second"));
    TapLabel("Yes");
    // The first popup has already been answered by "Yes", so this tap must add nothing; the same
    // goes for the second tap on "Fine". Two popups give exactly two answers.
    TapLabel("No");
    Run(1);
    EXPECT_TRUE(Shows("Second"));
    TapLabel("Fine");
    TapLabel("Fine");
    Run(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"yes", "fine"}));
    EXPECT_FALSE(QZWeChatCustomPopup::Current());
}

} // namespace

namespace {

TEST_F(FollowPopup, StaysWhileTheGateIsOpenAndWhenItIsNotPassed) {
    // With this flag false, the tap leads to the parents' gate and not straight on to the
    // subscription.
    Start(true, "QZBaseRuntimeData: {baseInformationData: {killParentsLock: false}}");
    SubscriptionEndsWith("o1");
    WeChat().AnimateInWeChatPopup();
    ASSERT_TRUE(ShowPopup());
    TapPicture();
    ASSERT_TRUE(RunUntil([] { return QZParentsLockManager::IsActiveAndVisible(); }));
    Run(1);
    // While the gate is open, the back key must not close the popup beneath it. The forced close
    // then ends the gate unpassed, which leaves the popup standing and the subscription unasked.
    PressBackKey();
    QZParentsLockManager::ForceClose();
    Run(1);
    EXPECT_TRUE(PopupShows());
    EXPECT_TRUE(Sdk().Calls("OneTimeSubscriptionMessage").empty());
}

using UpdateAlert = WeChatTest;

TEST_F(UpdateAlert, IsShownWhetherItComesBeforeTheWeChatSessionBecomesActiveOrAfter) {
    const auto shown = [] { return Shows("A new version"); };
    // Before: the backend's data bring the alert at once, and the session begins only later, with the popup's
    // picture or the user's data.
    for (const char* path : {"/china/", "/global/"}) server.On(path, {.body = server.Sample("api/data.json")});
    // Picture and user data are both held back by 1.5 seconds, as either could begin the session.
    // That leaves time to see the alert pending while the session is still inactive.
    server.On(
        PicturePath,
        {.body = server.Sample("pictures/wechat-follow.png"), .contentType = "image/png", .delayMilliseconds = 1500});
    server.On(UserPath, {.body = server.Sample("api/wx/user.json"), .delayMilliseconds = 1500});
    Start();
    // IsInitialized is asked first, so that Instance is used only once the updater is ready.
    ASSERT_TRUE(RunUntil([] { return QZUpdater::IsInitialized() && QZUpdater::Instance()->IsAlertPending(); }));
    ASSERT_FALSE(WeChat().IsWeChatSessionActive());
    ASSERT_TRUE(RunUntil([] { return WeChat().IsWeChatSessionActive(); }));
    EXPECT_TRUE(RunUntil(shown));
    // Showing the alert clears the pending mark, so it is not left over for the second half.
    EXPECT_FALSE(QZUpdater::Instance()->IsAlertPending());
    TapLabel("Later");
    Step(2);
    ASSERT_FALSE(shown());

    // After: the first data hold no alert, and one comes while the session is active.
    for (const char* path : {"/china/", "/global/"}) server.On(path, {.body = Data()});
    Start();
    ASSERT_TRUE(RunUntil([] { return WeChat().IsWeChatSessionActive(); }));
    Run(1);
    ASSERT_FALSE(QZUpdater::Instance()->IsAlertPending());
    EXPECT_FALSE(shown());
    // The updater's section is published directly, as if it had just come from the backend, while
    // the session is already active. The alert must then appear without another launch.
    QZBaseEventAggregator::GetEvent<OnUpdaterReceiveDataEvent>().Publish(server.Sample("sections/updaterData.json"));
    EXPECT_TRUE(RunUntil(shown));
    EXPECT_FALSE(QZUpdater::Instance()->IsAlertPending());
}

} // namespace
