/*
 * Runs the launch against a loopback server and checks which connection state it settles in.
 * Requests go to a Chinese and a global address, and the answers, or the lack of them, decide
 * between online, partly online and offline. Registered services then report their own success or
 * failure, which can lower the state. The popups on the way, for a retry, a forced close, a
 * required update or a choice from a list, are answered by tapping their labels.
 */
#include "engine/device/Device.h"
#include "services/backend/connection/QZBaseConnectionManager.h"
#include "services/backend/data/QZBaseDataFetcherUrlManager.h"
#include "services/backend/device/QZNativeActionSheet.h"
#include "services/backend/updater/QZUpdater.h"
#include "shell/ui/popups/QZLoadingPopup.h"
#include "support/BackendTest.h"
#include "support/ScriptedHttp.h"

namespace {

using State = QZBaseConnectionState;
using Fault = LoopbackServer::Reply::Fault;

class Connection : public BackendTest {
protected:
    static State Now() { return QZBaseConnectionManager::Instance().ConnectionState(); }
    // The result of the wait is dropped: on a timeout this returns Pending, which then fails the
    // caller's comparison.
    State Settled() {
        RunUntil([] { return Now() != State::Pending; });
        return Now();
    }
    void BothAnswer(const Reply& reply) {
        for (const char* path : {"/china/", "/global/"}) server.On(path, reply);
    }
    Reply Good(int delayMilliseconds = 0) {
        return {.body = server.Sample("api/data.json"), .delayMilliseconds = delayMilliseconds};
    }
};

struct Service : IConnectionInterface {
    explicit Service(std::string key) : key(std::move(key)) {}
    std::string TargetModuleKey() const override { return key; }
    std::string key;
};

TEST_F(Connection, AsPackagedNothingIsAskedAndTheGameIsOfflineAtOnce) {
    // The scripted HTTP replaces the network before the launch, so its count covers whatever the
    // launch would send.
    const ScriptedHttp& http = ScriptedHttp::Install();
    Launch();
    Run(0.5f);
    EXPECT_EQ(Now(), State::Offline);
    EXPECT_EQ(http.Count(), 0);
    EXPECT_FALSE(engine->IsQuitRequested());
}

TEST_F(Connection, TheQuickerRegionIsRememberedUntilItFails) {
    // Only the global address can answer in the first run, so "US" is stored. In the second run
    // that address breaks off its reply and China's is good, so the stored code must give way to
    // "CN".
    server.On("/china/", {.fault = Fault::Silent});
    Connect();
    Launch();
    ASSERT_EQ(Settled(), State::AllServicesOnline);
    EXPECT_EQ(QZBaseDataFetcherUrlManager::GetCachedRegionCode(), "US");
    const std::string target = server.Requests("/global/").at(0).target;
    EXPECT_TRUE(ContainsText(target, "&language=english&")) << target;
    EXPECT_TRUE(ContainsText(target, "&updater-api-version=2&")) << target;

    server.On("/china/", Good());
    server.On("/global/", {.body = "{}", .fault = Fault::Truncated});
    Connect();
    Launch();
    ASSERT_EQ(Settled(), State::AllServicesOnline);
    EXPECT_EQ(QZBaseDataFetcherUrlManager::GetCachedRegionCode(), "CN");
}

TEST_F(Connection, BadAnswersEndOfflineAfterSevenFetches) {
    // Each reply fails in its own way: no JSON, a code other than 0, a code that is text, nesting
    // 100,000 levels deep, a good answer padded with three million spaces, and one cut off in
    // transfer.
    const Reply replies[]{{.body = "<html>"},
                          {.body = R"({"code": 3})"},
                          {.body = R"({"code": "0"})"},
                          {.body = std::string(100'000, '[')},
                          {.body = R"({"code": 0})" + std::string(3'000'000, ' ')},
                          {.body = R"({"code": 0})", .fault = Fault::Truncated}};
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 20));
        server.On("/global/", reply);
        // The server keeps its requests over the whole loop, so only the difference belongs to
        // this round. The emptied Chinese address leaves the global one to take all the fetches.
        const size_t before = server.Requests("/global/").size();
        Connect("backend: {china: {production: ''}}");
        Launch();
        EXPECT_EQ(Settled(), State::Offline);
        EXPECT_EQ(server.Requests("/global/").size() - before, 7u);
    }
}

TEST_F(Connection, TheConnectionScreenOffersAnotherTryOrOfflinePlay) {
    BothAnswer({.body = R"({"code": 3})"});
    Connect("QZBaseRuntimeData: {baseInformationData: {showConnectionScreen: true}}");
    Launch();
    // The screen has to come up twice: "Try Again" leads through another failed attempt back to
    // it, and "Play Offline" ends the waiting.
    for (const char* button : {"Try Again", "Play Offline"}) {
        ASSERT_TRUE(RunUntil([] { return Shows("BaseCDF3"); }));
        EXPECT_TRUE(QZLoadingPopup::IsShowing());
        Run(1);
        TapLabel(button);
    }
    EXPECT_EQ(Settled(), State::Offline);
    EXPECT_FALSE(QZLoadingPopup::IsShowing());
}

TEST_F(Connection, AGameThatNeedsTheBackendSaysSoAndCloses) {
    // Outgoing traffic is cut by the settings, so the game can't get online and, as offline play
    // is ruled out, has to close without having sent a request.
    Connect("QZBaseRuntimeData: {baseInformationData: {canPlayOffline: false, killOutgoingTraffic: true}}");
    Launch();
    ASSERT_TRUE(RunUntil([] { return Shows("will need to close"); }));
    Run(1);
    TapLabel("OK");
    EXPECT_TRUE(engine->IsQuitRequested());
    EXPECT_TRUE(server.Requests("/global/").empty());
}

TEST_F(Connection, OneFailedServiceLeavesTheAppPartlyOnline) {
    Connect();
    Launch();
    Service good("Good"), bad("Bad");
    QZBaseConnectionManager& manager = QZBaseConnectionManager::Instance();
    // Both services must be registered before they raise their events, as the manager learns of
    // the outcome through them.
    for (Service* service : {&good, &bad}) manager.RegisterConnectionInterface(service);
    good.OnReadyToGoOnline.Raise(&good);
    bad.OnFailedToConnectOnline.Raise(&bad, "down");
    ASSERT_TRUE(RunUntil([] { return Shows("some online services"); }));
    Run(1);
    TapLabel("OK");
    EXPECT_EQ(Now(), State::PartiallyOnline);
    EXPECT_TRUE(manager.IsModuleOnline("Good"));
    EXPECT_FALSE(manager.IsModuleOnline("Bad"));
}

TEST_F(Connection, ARequiredUpdateOpensNoStoreUngatedAndClosesTheApp) {
    // Both regions get the changed reply, so the update is required whichever of them answers.
    BothAnswer({.body = ReplaceAll(Good().body, R"("isRequired": false)", R"("isRequired": true)")});
    Connect();
    Launch();
    ASSERT_TRUE(RunUntil([] { return QZUpdater::IsInitialized() && QZUpdater::Instance()->IsAlertPending(); }));
    QZUpdater::Instance()->ShowAlert();
    TapLabel("Update");
    Step(2);
    EXPECT_TRUE(Device::OpenedAddresses().empty());

    // A second run brings the alert back, so that the other button can be tried: "Later" quits the
    // app, as the update is required.
    Connect();
    Launch();
    ASSERT_TRUE(RunUntil([] { return QZUpdater::IsInitialized() && QZUpdater::Instance()->IsAlertPending(); }));
    QZUpdater::Instance()->ShowAlert();
    TapLabel("Later");
    Step(2);
    EXPECT_TRUE(engine->IsQuitRequested());
}

using ActionSheet = InterfaceTest;

TEST_F(ActionSheet, AnswersWithTheTappedEntry) {
    std::vector<int> answers;
    for (const char* entry : {"Second", "Never mind"}) {
        QZNativeActionSheet::ShowActionSheet("Choose", "", "Never mind", {"First", "Second"},
                                             {this, [&](int index) { answers.push_back(index); }});
        TapLabel(entry);
        Step(2);
    }
    // Entries count from zero, so "Second" answers 1; the cancel entry isn't part of that count
    // and answers -1.
    EXPECT_EQ(answers, (std::vector{1, -1}));
}

} // namespace
