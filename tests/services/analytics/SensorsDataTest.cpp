/*
 * Drives the Sensors Data analytics through a whole start of the game, with a loopback server as
 * the backend and a recorded plugin as the native side. An event goes into a cache first and
 * reaches the plugin only after a player in China has agreed and the backend's data has arrived;
 * for other players it stays in the cache. The tests compare two views of the same stream: the
 * names still cached and the names the plugin was asked to track.
 */
#include "services/analytics/sensors_data/SensorsDataManager.h"
#include "support/AnalyticsTest.h"

#include <functional>

namespace {

constexpr char SensorsDataPlugin[] = "com.kestova.sensorsdata.QZAnalyticsSensorsData";
constexpr char ChannelPath[] = "/china/ns/app/channel";
constexpr char Configured[] = "{sensorsDataEnabled: true, sensorsDataAppName: oddmere, "
                              "sensorsDataProductionServerURL: 'https://sensors.test/sa', "
                              "sensorsDataDebugServerURL: 'https://sensors.test/debug'}";

class SensorsData : public AnalyticsTest {
protected:
    /// In China, past the consent popup, up to the backend's data. `beforeConsent` runs while nothing has been
    /// asked of the backend yet, for a test that must listen from the start.
    void StartInChina(std::string_view analytics = Configured, const std::function<void()>& beforeConsent = {}) {
        // The region and settings must be in place before the popup can show. A failed ASSERT in
        // this helper returns from the helper alone, so the calling test still runs on to its own
        // checks.
        server.PlacePlayerIn(LoopbackServer::Region::China);
        Start(analytics);
        ASSERT_TRUE(RunUntil([] { return Shows("Welcome, parents"); }));
        if (beforeConsent) beforeConsent();
        Run(1);
        TapLabel("Agree");
        AwaitGameData();
    }
    static SensorsDataManager& Manager() { return QZAnalytics::Instance().SensorsData(); }
    // Takes the first argument of each Track call in call order, whichever Track method was used,
    // so plain events and events with properties appear in one sequence.
    static std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const PluginCall& call : Plugin(SensorsDataPlugin).AllCalls())
            if (call.plugin == SensorsDataPlugin && call.method.starts_with("Track"))
                names.push_back(call.arguments.at(0));
        return names;
    }
    static std::vector<std::string> Cached() {
        std::vector<std::string> names;
        for (const auto& event : QZAnalyticsEventsCacher::CachedEvents()) names.push_back(event.EventName);
        return names;
    }
};

TEST_F(SensorsData, ChinasEventsWaitForTheDataAndThenGoOutInOrder) {
    server.PlacePlayerIn(LoopbackServer::Region::China);
    Start(Configured);
    // The id holds quotation marks on purpose: pasted unescaped into the request body they would
    // break the JSON that is compared below.
    Device::Profile().plugins.push_back({.plugin = SensorsDataPlugin, .method = "GetDistinctId", .result = "id \"7\""});
    // Logged before consent, so it is the first to go out. It has already left the cache when
    // `held` is read, which is why `expected` puts it in front by hand.
    Manager().LogEvent("Early", {{"Step", 1}});
    ASSERT_TRUE(RunUntil([] { return Shows("Welcome, parents"); }));
    Run(1);
    TapLabel("Agree");
    ASSERT_TRUE(RunUntil([this] { return hasGameData; }));
    EXPECT_TRUE(Manager().IsDataCollectionEnabled());

    // What was held before goes out a tenth of a second apart, and what comes meanwhile queues behind it.
    const std::vector<std::string> held = Cached();
    // With three or more events a tenth of a second apart, the queue can't run dry within the 0.05
    // seconds that follow.
    ASSERT_GE(held.size(), 3u);
    EXPECT_EQ(held.front(), "QZAppStart");
    Manager().LogEvent("Late");
    Manager().StartTimedEvent("Timed");
    Run(0.05f);
    EXPECT_LT(Sent().size(), held.size());
    ASSERT_TRUE(RunUntil([] { return QZAnalyticsEventsCacher::CachedEvents().empty(); }));
    // "Timed" is missing here because starting a timed event while the queue drains neither tracks
    // anything nor reaches the plugin.
    std::vector<std::string> expected{"Early"};
    expected.insert(expected.end(), held.begin(), held.end());
    expected.push_back("Late");
    EXPECT_EQ(Sent(), expected);
    EXPECT_TRUE(Plugin(SensorsDataPlugin).Calls("StartTimeTrackingEvent").empty());
    EXPECT_EQ(Plugin(SensorsDataPlugin).Calls("TrackWithProperties").at(0).arguments,
              (std::vector<std::string>{"Early", R"({"Step":1})"}));
    // Both server addresses are configured; the production one is passed on, not the debug one.
    EXPECT_EQ(Plugin(SensorsDataPlugin).Calls("Initialize").at(0).arguments,
              (std::vector<std::string>{"oddmere", "Google", "https://sensors.test/sa", "false"}));

    // With the cache empty an event skips the queue: it is at the plugin without another step
    // being run.
    Manager().LogEvent("Now");
    EXPECT_EQ(Sent().back(), "Now");

    // The channel is asked for once, with the distinct id written as JSON.
    ASSERT_TRUE(RunUntil([] { return Manager().BackendData().GetChannelData() == "Kestova"; }));
    ASSERT_EQ(server.Requests(ChannelPath).size(), 1u);
    const LoopbackServer::Request request = server.Requests(ChannelPath).at(0);
    EXPECT_EQ(request.body, R"({"distinctId": "id \"7\""})");
    EXPECT_EQ(request.headers.at("x-app-platform"), "google");
    EXPECT_EQ(request.headers.at("x-app-api-version"), "1");
    EXPECT_EQ(Plugin(SensorsDataPlugin).Calls("SetProfileOnce").at(0).arguments.at(0),
              R"({"MainChannelID":"","SubChannelID":""})");
}

// The game data arrives here too, which shows that the data alone doesn't open the gate. The
// distinct id stays empty without the plugin being asked, and no channel is requested.
TEST_F(SensorsData, ElsewhereEverythingStaysHeld) {
    Start(Configured);
    AwaitGameData();
    Manager().LogEvent("Tap");
    EXPECT_FALSE(Manager().IsDataCollectionEnabled());
    EXPECT_EQ(Cached().back(), "Tap");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Manager().GetDistinctId(), "");
    EXPECT_TRUE(Plugin(SensorsDataPlugin).Calls("GetDistinctId").empty());
    EXPECT_TRUE(server.Requests(ChannelPath).empty());
}

TEST_F(SensorsData, WithoutItsSettingsItNeverCollects) {
    // The error is raised during the start, so it has to be announced before StartInChina.
    ExpectError("App Name or Server URL not set for Sensors Data");
    StartInChina("{sensorsDataEnabled: true, sensorsDataAppName: oddmere}");
    EXPECT_FALSE(Manager().IsInitialized());
    EXPECT_FALSE(Manager().IsDataCollectionEnabled());
    EXPECT_FALSE(Cached().empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SensorsData, AChannelAnswerWithoutACodeIsAFailure) {
    // Valid JSON, but without a "code" field; the listener is then given -1, and the channel
    // counts as completed all the same.
    server.On(ChannelPath, Reply{.body = R"({"msg": "no"})"});
    // The answer may come while the start is still stepping, so listen before anything is asked.
    std::optional<int> failure;
    Ref<SensorsDataBackendDataChannel> channel;
    StartInChina(Configured, [&] {
        channel = SensorsDataBackendDataChannel::Instance();
        channel->OnFetchChannelDataFailed.Add(this, [&](int code) { failure = code; });
    });
    ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }));
    EXPECT_EQ(failure, -1);
    EXPECT_TRUE(channel->IsCompleted());
    EXPECT_EQ(Manager().BackendData().GetChannelData(), "");

    // A new fetch asks again; one during a fetch does not.
    channel->FetchData("again");
    // The second call falls into the first one's fetch and adds no request: one from the start and
    // one from here make the two expected below.
    channel->FetchData("again");
    EXPECT_TRUE(channel->IsFetching());
    ASSERT_TRUE(RunUntil([&] { return !channel->IsFetching(); }));
    EXPECT_EQ(server.Requests(ChannelPath).size(), 2u);
}

} // namespace
