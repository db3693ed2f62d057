/*
 * Follows a parent's opt-out from the entry in the parents' center through the erasure requests to
 * what is stored and shown. The controller asks each service that has not yet opted out, and each
 * service keeps its own preference; the common AnalyticsEnabled goes to 0 once all of them are
 * done. That makes an attempt repeatable: after a failure or a restart, just the remaining
 * services are asked. A local server plays the erasure endpoints, so replies have to be set before
 * the tap or start that leads to the request.
 */
#include "services/analytics/QZAnalyticsPrefs.h"
#include "services/analytics/backends/AppsFlyerManager.h"
#include "services/analytics/backends/MixpanelAnalyticsManager.h"
#include "services/analytics/privacy/QZAnalyticsLoadingCircle.h"
#include "services/analytics/privacy/QZAnalyticsPrivacyController.h"
#include "services/analytics/privacy/QZAnalyticsPrivacyOverlay.h"
#include "services/parents_center/center/QZMyCenter.h"
#include "support/AnalyticsTest.h"

namespace {

namespace Prefs = QZAnalyticsPrefs;

constexpr char MixpanelPath[] = "/global/ns/gdpr-erasure/mixpanel";
constexpr char AppsFlyerPath[] = "/global/ns/gdpr-erasure/appsflyer";
constexpr char BothServices[] = "{mixpanelEnable: true, mixpanelToken: 0123456789abcdef0123456789abcdef, "
                                "appsFlyerEnabled: true, appsFlyerAppId: com.kestova.oddmere.street, "
                                "appsFlyerAPIKey: secret-key}";

class PrivacyOptOut : public AnalyticsTest {
protected:
    // The order matters: the services are offered once the game data is there, and a test can open
    // the privacy entry after that.
    void StartWithBothServices() {
        Start(BothServices, "{analytics: {appsFlyer: {devKey: dev-key}}}");
        AwaitGameData();
        OfferServices();
    }
    static Ref<QZAnalyticsPrivacyController> Controller() { return QZAnalytics::Instance().PrivacyController(); }
    static bool IsOverlayOpen() { return bool(Object::FindFirst<QZAnalyticsPrivacyOverlay>()); }
    // The default of -1 tells a preference that was never written from one that holds 0.
    static int Stored(const char* key) { return Preferences::GetInt(key, -1); }
    bool AwaitAnswer() {
        // True at once if no attempt is running, so the attempt has to be under way before this is
        // called.
        return RunUntil([] { return !Controller()->IsTryingToOptOut(); });
    }
    /// On the first place that a link of a text holds.
    void TapALink() {
        // Tries points 6 pixels apart over each text's area and taps the first that hits a link,
        // so a link has to be at least about that wide and high to be found for certain.
        for (const Ref<UIText>& text : Object::FindAll<UIText>()) {
            const Rect area = text->GetRect()->ScreenRect();
            for (float y = area.min.y; y < area.max.y; y += 6)
                for (float x = area.min.x; x < area.max.x; x += 6)
                    if (text->LinkAt({x, y})) return TapAt({x, y});
        }
        Fail("no text has a link");
    }
};

TEST_F(PrivacyOptOut, APartialFailureIsToldAndOnlyTheFailedServiceIsAskedAgain) {
    // Mixpanel keeps the server's ordinary reply, so of the two requests exactly one fails.
    server.On(AppsFlyerPath, {.status = 500, .body = "{}"});
    ExpectError("IsHttpError: true");
    StartWithBothServices();
    OpenPrivacyEntry();
    ASSERT_TRUE(Shows("Your child's privacy"));

    TapLabel("Opt out");
    EXPECT_TRUE(Shows("Just a moment"));
    ASSERT_TRUE(AwaitAnswer());
    ASSERT_TRUE(RunUntil([] { return Shows("Something went wrong, please try again."); }));
    EXPECT_FALSE(Shows("Just a moment"));
    EXPECT_TRUE(QZAnalytics::Instance().Mixpanel().IsOptedOut());
    EXPECT_FALSE(QZAnalytics::Instance().AppsFlyer().IsOptedOut());
    EXPECT_EQ(Stored(Prefs::MixpanelOptedOut), 1);
    // Still unwritten: one service is left, and the common switch must not claim an opt-out that
    // is only half done.
    EXPECT_EQ(Stored(Prefs::AnalyticsEnabled), -1);
    EXPECT_EQ(server.Requests(MixpanelPath).at(0).body,
              R"({"distinctId":"desktop","projectToken":"0123456789abcdef0123456789abcdef"})");

    TapLabel("OK");
    EXPECT_TRUE(Shows("Your child's privacy"));
    EXPECT_FALSE(Shows("Just a moment"));
    // From here on the erasure succeeds, so the second try can finish what the first left open.
    server.On(AppsFlyerPath, Reply{.body = "{}"});
    TapLabel("Opt out");
    ASSERT_TRUE(AwaitAnswer());
    Step(2);
    EXPECT_TRUE(Shows("You have opted out"));
    // One request to Mixpanel and two to AppsFlyer over both tries: a service that has opted out
    // is not asked again.
    EXPECT_EQ(server.Requests(MixpanelPath).size(), 1u);
    ASSERT_EQ(server.Requests(AppsFlyerPath).size(), 2u);
    EXPECT_EQ(Json::Parse(server.Requests(AppsFlyerPath).at(1).body)["propertyId"].AsText(),
              "com.kestova.oddmere.street");
    EXPECT_EQ(Stored(Prefs::AppsFlyerOptedOut), 1);
    EXPECT_EQ(Stored(Prefs::AnalyticsEnabled), 0);
    // The erasure also stops the SDK on the device and removes its handler object, so it does not
    // go on collecting in this run.
    EXPECT_EQ(Plugin("AppsFlyer").Calls("stopSDK").size(), 1u);
    EXPECT_FALSE(Object::FindFirst<AppsFlyerSDKHandler>());

    PressBackKey();
    EXPECT_FALSE(IsOverlayOpen());
    EXPECT_FALSE(QZAnalytics::Instance().IsModuleOnScreen());
}

TEST_F(PrivacyOptOut, AFailedTransferOrAnErrorCodeIsNoErasure) {
    // An erasure needs a successful transfer, a body that is JSON and no code other than 0. A
    // missing code counts as 0, so "{}" passes while {"code": 1} fails despite its good transfer.
    const struct {
        LoopbackServer::Reply reply;
        bool isErased;
    } cases[]{
        {{.status = 500, .body = R"({"msg": "down"})"}, false},
        {{.body = R"({"code": 1})"}, false},
        {{.body = "not json"}, false},
        {{.body = "{}"}, true},
        {{.body = R"({"code": 0})"}, true},
    };
    ExpectError("IsHttpError: true");
    ExpectError("Failed to parse opt out response data");
    for (const auto& [reply, isErased] : cases) {
        server.On(MixpanelPath, reply);
        // An erasure in the case before also switches analytics off, and a run that starts with them off
        // opts out by itself, which would race this one.
        storedPrefs = {{Prefs::MixpanelOptedOut, 0}, {Prefs::AnalyticsEnabled, 1}};
        Start("{mixpanelEnable: true, mixpanelToken: token}");
        AwaitGameData();
        MixpanelAnalyticsManager& mixpanel = QZAnalytics::Instance().Mixpanel();
        // Empty until either event arrives, which keeps "no answer yet" apart from "failed".
        std::optional<bool> outcome;
        mixpanel.OnOptOutSucceed.Add(this, [&] { outcome = true; });
        mixpanel.OnOptOutFailed.Add(this, [&] { outcome = false; });
        mixpanel.OptOut();
        ASSERT_TRUE(RunUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(outcome, isErased) << reply.body;
        EXPECT_EQ(QZAnalytics::Instance().Mixpanel().IsOptedOut(), isErased) << reply.body;
        EXPECT_EQ(Stored(Prefs::MixpanelOptedOut) == 1, isErased) << reply.body;
    }
}

TEST_F(PrivacyOptOut, AnOptOutThatWasCutShortResumesWhenTheDataArrives) {
    // Analytics switched off while neither service has its own mark is the state that an
    // interrupted opt-out leaves behind.
    storedPrefs = {{Prefs::AnalyticsEnabled, 0}};
    StartWithBothServices();
    // The attempt has begun without a tap, set off by the stored preference.
    EXPECT_TRUE(Controller()->IsTryingToOptOut());
    ASSERT_TRUE(AwaitAnswer());
    EXPECT_EQ(server.Requests(MixpanelPath).size(), 1u);
    EXPECT_EQ(server.Requests(AppsFlyerPath).size(), 1u);
    // The resumed attempt runs unseen: the parent has already decided and is not shown the page
    // again.
    EXPECT_FALSE(IsOverlayOpen());
    EXPECT_EQ(Stored(Prefs::AnalyticsEnabled), 0);

    // Nothing is left to do in the next run, and no session is tracked.
    Start(BothServices);
    // This run starts from what the first one stored: both services marked and analytics off.
    AwaitGameData();
    OfferServices();
    EXPECT_FALSE(Controller()->IsTryingToOptOut());
    EXPECT_TRUE(Controller()->SdksToOptOut().empty());
    EXPECT_FALSE(Object::Find("QZAnalyticsSessionTracker"));
    OpenPrivacyEntry();
    EXPECT_TRUE(Shows("You have opted out"));
}

TEST_F(PrivacyOptOut, WithEveryServiceGoneAlreadyTheOptOutEndsAtOnce) {
    // Both services are marked but AnalyticsEnabled is not stored, so the page still offers the
    // button, and the tap has only the common switch left to set.
    storedPrefs = {{Prefs::MixpanelOptedOut, 1}, {Prefs::AppsFlyerOptedOut, 1}};
    StartWithBothServices();
    OpenPrivacyEntry();
    TapLabel("Opt out");
    // Two frames are enough, as there is no answer from a server to wait for.
    Step(2);
    EXPECT_TRUE(Shows("You have opted out"));
    EXPECT_EQ(Stored(Prefs::AnalyticsEnabled), 0);
    EXPECT_TRUE(server.Requests(MixpanelPath).empty());
}

TEST_F(PrivacyOptOut, OnADesktopAppsFlyerCannotOptOut) {
    // Set before the start, so that the services come up as on a desktop.
    platform = DevicePlatform::Linux;
    StartWithBothServices();
    OpenPrivacyEntry();
    TapLabel("Opt out");
    ASSERT_TRUE(AwaitAnswer());
    ASSERT_TRUE(RunUntil([] { return Shows("Something went wrong, please try again."); }));
    // AppsFlyer's part fails on the device without a request. Mixpanel's goes through all the same
    // and is kept, although the attempt as a whole is told as failed.
    EXPECT_TRUE(server.Requests(AppsFlyerPath).empty());
    EXPECT_EQ(Stored(Prefs::MixpanelOptedOut), 1);
}

TEST_F(PrivacyOptOut, NoEntryWithoutAServiceThatCanOptOutNorInChina) {
    Start("{firebaseEnabled: true}");
    AwaitGameData();
    OfferServices();
    EXPECT_FALSE(openEntry);

    server.PlacePlayerIn(LoopbackServer::Region::China);
    // Elsewhere this preference makes the start resume the opt-out by itself. In China neither
    // that nor the entry may appear, even with both services set up.
    storedPrefs = {{Prefs::AnalyticsEnabled, 0}};
    Start(BothServices);
    // The welcome for parents comes first here, and the game data is awaited after they agree.
    ASSERT_TRUE(RunUntil([] { return Shows("Welcome, parents"); }));
    Run(1);
    TapLabel("Agree");
    AwaitGameData();
    OfferServices();
    EXPECT_FALSE(openEntry);
    EXPECT_FALSE(Controller()->IsTryingToOptOut());
    EXPECT_TRUE(server.Requests(MixpanelPath).empty());
}

} // namespace

namespace {

// Adds nothing to its base; it gathers the tests of the page itself under a name of their own.
class PrivacyOverlay : public PrivacyOptOut {};

TEST_F(PrivacyOverlay, TheBackKeyWaitsForTheAnswerAndThePolicyLinkOpensThePolicy) {
    // The delay keeps the attempt running long enough for the back key to be pressed in the middle
    // of it.
    server.On(MixpanelPath, {.body = R"({"code": 0})", .delayMilliseconds = 300});
    Start(BothServices,
          fmt::format("{{analytics: {{privacyPolicyUrl: '{}'}}}}", server.Address("/pages/privacy.html")));
    AwaitGameData();
    OfferServices();
    std::vector<std::pair<std::string, bool>> onScreen;
    // Subscribed before the page opens, so that its first message is recorded too.
    QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>().Subscribe(
        this, [&](const std::string& key, bool isOn) { onScreen.emplace_back(key, isOn); });
    OpenPrivacyEntry();
    EXPECT_TRUE(QZAnalytics::Instance().IsModuleOnScreen());
    EXPECT_FALSE(Input::IsMultiTouchEnabled());

    TapALink();
    ASSERT_EQ(Device::OpenedAddresses(), std::vector{server.Address("/pages/privacy.html")});

    TapLabel("Opt out");
    // Pressed while the answer is still on its way: the page must stay, and the same key closes it
    // once the answer is in.
    PressBackKey();
    EXPECT_TRUE(IsOverlayOpen());
    ASSERT_TRUE(AwaitAnswer());
    Step(2);
    PressBackKey();
    EXPECT_FALSE(IsOverlayOpen());
    // The page was opened from the parents' center, which comes back; a further press closes that too.
    EXPECT_TRUE(QZMyCenter::Instance().IsModuleOnScreen());
    PressBackKey();
    Step(2);
    EXPECT_FALSE(QZMyCenter::Instance().IsModuleOnScreen());
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
    // The center reports itself on screen before the page reports itself gone, so a listener that
    // follows both sees no gap between them. The last entry comes from the second press.
    EXPECT_EQ(onScreen,
              (std::vector<std::pair<std::string, bool>>{
                  {"QZAnalytics", true}, {"QZMyCenter", true}, {"QZAnalytics", false}, {"QZMyCenter", false}}));
}

TEST_F(PrivacyOverlay, WithoutAPageOfItsOwnThePolicyLinkOpensTheAgreedPolicy) {
    StartWithBothServices();
    OpenPrivacyEntry();
    TapALink();
    // The address configured for the page takes precedence; without one, the link leads to the
    // policy that the parents agreed to.
    EXPECT_EQ(Device::OpenedAddresses(), std::vector{server.Address("/pages/privacy")});
}

TEST_F(PrivacyOverlay, ClosedDuringTheAttemptItShowsTheSpinnerAgainWhenReopened) {
    server.On(MixpanelPath, {.body = R"({"code": 0})", .delayMilliseconds = 300});
    StartWithBothServices();
    OpenPrivacyEntry();
    TapLabel("Opt out");
    // Opening it a second time while it is open must not lay another page over the first.
    Controller()->OpenOverlay();
    EXPECT_EQ(Count(Object::FindAll<QZAnalyticsPrivacyOverlay>()), 1);
    // Closed directly, since the back key does nothing during an attempt. The attempt belongs to
    // the controller and goes on without the page.
    Object::FindFirst<QZAnalyticsPrivacyOverlay>()->CloseOverlay();
    Step(2);
    OpenPrivacyEntry();
    // The new page takes its state from the controller, which is still waiting, and not from the
    // page that was closed.
    EXPECT_TRUE(Shows("Just a moment"));
    ASSERT_TRUE(AwaitAnswer());
    Step(2);
    EXPECT_TRUE(Shows("You have opted out"));
}

TEST_F(PrivacyOverlay, TheSpinnersShadesWalkRoundTheRing) {
    StartWithBothServices();
    OpenPrivacyEntry();
    // The spinner is hidden until an attempt runs, so the search has to include inactive objects.
    const Ref<QZAnalyticsLoadingCircle> circle = Object::FindFirst<QZAnalyticsLoadingCircle>(Inactive::Include);
    ASSERT_TRUE(circle);
    std::vector<Ref<UIImage>> dots = circle->Self()->GetAllInChildren<UIImage>(Inactive::Include);
    ASSERT_EQ(dots.size(), 8u);
    const float before = dots[7]->GetColor().a;
    circle->Step();
    // One step hands each shade to the next dot. The last dot's shade wraps round to the first,
    // and the full shade is now on dot 1.
    EXPECT_FLOAT_EQ(dots[0]->GetColor().a, before);
    EXPECT_FLOAT_EQ(dots[1]->GetColor().a, 1);
}

} // namespace
