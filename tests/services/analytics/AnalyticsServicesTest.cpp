/*
 * Runs the analytics services against recorded plugin calls, cached events and a local server, and
 * checks what reaches each of them. Each test starts the app with a services configuration, waits
 * for the game data and then logs, pauses or opts out. Start begins a new run that takes up the
 * stored preferences, so a test can call it twice to see what one run leaves for the next. The
 * session events are read from the event cacher, the vendors' calls from their plugins.
 */
#include "services/analytics/QZAnalyticsSessionTracker.h"
#include "services/analytics/backends/FirebaseAnalyticsManager.h"
#include "services/analytics/backends/StagioAnalyticsManager.h"
#include "services/analytics/backends/StagioAnalyticsService.h"
#include "services/analytics/sensors_data/SensorsDataManager.h"
#include "services/guard/test_mode/QZBaseTestMode.h"
#include "support/AnalyticsTest.h"

namespace {

namespace Consts = QZAnalyticsEventConsts;

class AnalyticsServices : public AnalyticsTest {
protected:
    static Plugin Stagio() { return Plugin(StagioAnalyticsService::PluginName); }
    // Focus and pause change together, as when the app goes to the background, and the step gives
    // the services a frame to react.
    void Pause(bool isPaused) {
        engine->SetFocus(!isPaused);
        engine->SetPaused(isPaused);
        Step();
    }
    /// The parameter of the cached events of that name, as text.
    static std::vector<std::string> Held(std::string_view eventName, std::string_view parameter = {}) {
        std::vector<std::string> found;
        // Each event of that name adds one entry, with empty text if it lacks the parameter, so
        // the size of the result is also the number of such events.
        for (const auto& event : QZAnalyticsEventsCacher::CachedEvents()) {
            if (event.EventName != eventName) continue;
            std::string value;
            for (const auto& [key, entry] : event.EventParameters.value_or(QZAnalyticsParameters{}))
                if (key == parameter) value = entry.ToString();
            found.push_back(value);
        }
        return found;
    }
};

TEST_F(AnalyticsServices, EngineAnalyticsDropsNullsAndListsFromTheCallersOwnParameters) {
    Start("{stagioAnalyticsEnabled: true}");
    AwaitGameData();
    QZAnalyticsParameters parameters{{"Kept", "yes"}, {"None", nullptr}, {"Many", QZAnalyticsValue::List({1, 2})}};
    // LogEvent works on the caller's own list and removes what the engine's service cannot take:
    // of the three entries one is left afterwards. Code that logs the same parameters to several
    // services has to reckon with that.
    QZAnalytics::Instance().StagioAnalytics().LogEvent("Tap", parameters);
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].first, "Kept");
    EXPECT_EQ(Stagio().Calls("CustomEvent").back().arguments, (std::vector<std::string>{"Tap", R"({"Kept":"yes"})"}));
    // The session tracker reported the mobile data to the engine's service too.
    EXPECT_EQ(Argument(Stagio().Calls("CustomEvent"), 0).front(), Consts::QZMobileDataRestrictionStatusEventName);

    // Once opted out, nothing more is sent, in this run or the next.
    storedPrefs = {{QZAnalyticsPrefs::StagioAnalyticsOptedOut, 1}};
    // The plugin's calls are counted from this start, so the empty list below speaks for the new
    // run and not for the Tap before it.
    Start("{stagioAnalyticsEnabled: true}");
    AwaitGameData();
    QZAnalytics::Instance().StagioAnalytics().LogEvent("Tap");
    EXPECT_TRUE(Stagio().Calls("CustomEvent").empty());
    // The stored choice is passed on at the start: the one call switches the service off, and it
    // is not switched on first.
    EXPECT_EQ(Argument(Stagio().Calls("SetEnabled"), 0), std::vector<std::string>{"false"});
}

TEST_F(AnalyticsServices, EngineAnalyticsAsksTheVendorOnceThePlayerIsBackFromThePrivacyPage) {
    server.On("/vendor/player/opt_out", {.body = R"({"request": {"date": "x"}, "status": {"optOut": true}})"});
    Start("{stagioAnalyticsEnabled: true}",
          fmt::format(
              "{{analytics: {{stagio: {{optOutStatusService: '{}', privacyPage: '{}', cloudProjectId: 'a&b'}}}}}}",
              server.Address("/vendor"), server.Address("/pages/privacy.html")));
    AwaitGameData();
    StagioAnalyticsManager& stagio = QZAnalytics::Instance().StagioAnalytics();
    bool succeeded = false;
    stagio.OnOptOutSucceed.Add(this, [&] { succeeded = true; });
    stagio.OptOut();
    Step(2);
    EXPECT_EQ(Device::OpenedAddresses().back(), server.Address("/pages/privacy.html"));
    // Opening the page is not yet an answer. The player decides there, so the vendor is asked for
    // the outcome after the return.
    EXPECT_TRUE(server.Requests("/vendor/player/opt_out").empty());

    LeaveAndComeBack();
    ASSERT_TRUE(RunUntil([&] { return succeeded; }));
    const LoopbackServer::Request request = server.Requests("/vendor/player/opt_out").at(0);
    // The & of the project id has to be encoded: sent as it is, "a&b" would end the appid at "a"
    // and begin another parameter.
    EXPECT_EQ(request.target, "/vendor/player/opt_out?appid=a%26b&userid=desktop&deviceid=desktop");
    EXPECT_TRUE(request.headers.at("user-agent").starts_with("StagioPlayer/")) << request.headers.at("user-agent");
    EXPECT_TRUE(stagio.IsOptedOut());
    EXPECT_EQ(Preferences::GetInt(QZAnalyticsPrefs::StagioAnalyticsOptedOut), 1);
    // The helper object lasts as long as the question is open and is gone once the answer is in.
    EXPECT_FALSE(Object::Find("StagioAnalyticsOptOutHelper"));

    // Compared with the count so far, because this run has sent events of its own before the
    // opt-out.
    const size_t sent = Stagio().Calls("CustomEvent").size();
    stagio.LogEvent("After");
    EXPECT_EQ(Stagio().Calls("CustomEvent").size(), sent);
}

TEST_F(AnalyticsServices, WithoutAPrivacyPageEngineAnalyticsCannotOptOut) {
    ExpectError("Failed to get privacy url: No data-privacy page is set up.");
    Start("{stagioAnalyticsEnabled: true}");
    AwaitGameData();
    bool failed = false;
    // Subscribed ahead of OptOut, so that a failure reported during the call is caught as well.
    QZAnalytics::Instance().StagioAnalytics().OnOptOutFailed.Add(this, [&] { failed = true; });
    QZAnalytics::Instance().StagioAnalytics().OptOut();
    Step(2);
    EXPECT_TRUE(failed);
}

TEST_F(AnalyticsServices, TheSdksDebugOutputFollowsWhetherTheTestModeIsOnNotWhetherItExists) {
    constexpr char Services[] = "{mixpanelEnable: true, mixpanelToken: 0123456789abcdef0123456789abcdef, "
                                "appsFlyerEnabled: true, appsFlyerAppId: app, appsFlyerAPIKey: key}";
    const Plugin appsFlyer("AppsFlyer"), mixpanel("Mixpanel");
    // Off comes first and on last: the run that is still going after the loop then has the test
    // mode on, and the toggle below has something to switch off.
    for (const bool isOn : {false, true}) {
        SCOPED_TRACE(isOn);
        Start(Services, fmt::format("{{QZBaseRuntimeData: {{baseInformationData: {{forceTestModeOn: {}}}}}}}", isOn));
        AwaitGameData();
        // The test mode exists in both rounds, so a difference in the calls can come only from its
        // being on or off.
        ASSERT_TRUE(QZBaseTestMode::Instance());
        EXPECT_EQ(Argument(appsFlyer.Calls("setIsDebug"), 0), std::vector<std::string>{isOn ? "true" : "false"});
        EXPECT_EQ(Argument(mixpanel.Calls("SetFlushInterval"), 0), std::vector<std::string>{isOn ? "30" : "60"});
    }
    QZBaseEventAggregator::GetEvent<OnTestModeToggledEvent>().Publish(false);
    // The toggle reaches the SDKs within the same run: the second call follows the one from the
    // start, and the flush interval goes from 30 back to 60.
    EXPECT_EQ(Argument(appsFlyer.Calls("setIsDebug"), 0), (std::vector<std::string>{"true", "false"}));
    EXPECT_EQ(Argument(mixpanel.Calls("SetFlushInterval"), 0), (std::vector<std::string>{"30", "60"}));
}

TEST_F(AnalyticsServices, APauseEndsASessionOnlyAfterHalfAMinuteOfPlay) {
    Start();
    AwaitGameData();
    const float started = Time::RealNow();
    Run(10);
    Pause(true);
    // The first pause is reported although only some ten seconds were played; the half minute is
    // asked of the stretches that follow. The length is whole seconds, rounded up.
    EXPECT_EQ(Held(Consts::SessionEndEventName, Consts::SessionEndParameterName),
              std::vector<std::string>{std::to_string(int(std::ceil(Time::RealNow() - started)))});

    Pause(false);
    // With the frame of the pause this still falls short of thirty seconds, so the count of ended
    // sessions stays at one.
    Run(29.5f);
    Pause(true);
    EXPECT_EQ(Held(Consts::SessionEndEventName).size(), 1u);
    Pause(false);
    Run(30);
    Pause(true);
    // The thirty seconds and the frame of the pause come to a little over 30, rounded up to 31.
    // The 29.5 seconds before are not added, so the count begins anew on each return.
    EXPECT_EQ(Held(Consts::SessionEndEventName, Consts::SessionEndParameterName).back(), "31");
    // Pauses and resumes are logged whatever the length of play: three pauses, but two ended
    // sessions.
    EXPECT_EQ(Held(Consts::QZSessionPausedEventName).size(), 3u);
    EXPECT_EQ(Held(Consts::QZSessionResumedEventName).size(), 2u);
    EXPECT_EQ(Held(Consts::QZMobileDataRestrictionStatusEventName, Consts::QZMobileDataDeviceInformationParameterName),
              std::vector<std::string>{"Tablet"});

    // Only 1 and 0 take the singular; from 2 on the word gets its s.
    const std::pair<int, std::string> texts[]{{0, "0 second"}, {1, "1 second"}, {2, "2 seconds"}, {45, "45 seconds"}};
    for (const auto& [seconds, text] : texts) EXPECT_EQ(QZAnalyticsSessionTracker::DurationText(seconds), text);
}

TEST_F(AnalyticsServices, FirebaseTakesTicksForADateAndLeavesOutAList) {
    ExpectError("Parameter Many with type Collection is not supported");
    Start("{firebaseEnabled: true}");
    AwaitGameData();
    // The list is left out and reported, and the rest of the event is still sent.
    QZAnalytics::Instance().Firebase().LogEvent(
        "Tap", {{"When", DateTime{2001, 1, 1}}, {"Many", QZAnalyticsValue::List({1})}, {"Name", "x"}});
    // Ticks are steps of 100 nanoseconds since the first day of year 1: 730485 days of
    // 864000000000 ticks each make 631139040000000000. It goes out as a number, without quotes.
    EXPECT_EQ(Plugin("com.kestova.firebase.QZAnalytics_Firebase").Calls("LogEvent").back().arguments,
              (std::vector<std::string>{"Tap", R"({"When":631139040000000000,"Name":"x"})"}));
    QZAnalytics::Instance().Firebase().OptOut();
    EXPECT_TRUE(QZAnalytics::Instance().Firebase().IsOptedOut());
    // One call from the start and one from the opt-out, both to the same switch.
    EXPECT_EQ(Argument(Plugin("com.kestova.firebase.QZAnalytics_Firebase").Calls("SetAnalyticsCollectionEnabled"), 0),
              (std::vector<std::string>{"true", "false"}));
}

} // namespace
