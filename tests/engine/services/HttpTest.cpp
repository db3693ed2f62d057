/*
 * Drives the HTTP layer, and the remote configuration that fetches through it, against a scripted
 * network. A request is sent first and judged after Step has run a frame, because outcomes are
 * delivered at a frame's turn and not inside the call that sends. Restart ends one run of the
 * engine and begins the next, which shows what survives a run; the scripted network is installed
 * again before the next fetch.
 */
#include "engine/services/Http.h"

#include "engine/data/Yaml.h"
#include "engine/device/Device.h"
#include "engine/services/RemoteConfig.h"
#include "support/EngineTest.h"
#include "support/ScriptedHttp.h"

using HttpTest = EngineTest;

TEST_F(HttpTest, WhatMustNotBeSentFailsInTheNextFrameWithoutAConnection) {
    ScriptedHttp& network = ScriptedHttp::Install();
    std::vector<HttpTransfer> transfers{
        Http::Send({}),
        Http::Send({.url = "/only/a/path"}),
        Http::Send({.url = "file:///etc/passwd"}),
        Http::Send({.url = "https://a.test", .headers = {{"Name", "x\r\nHost: b.test"}}}),
    };
    // The network goes down after the first four are sent, so those are refused for what they
    // hold: no address, no host, a scheme that is not the web's, and a line break that would slip
    // in a second header.
    Device::Profile().reachability = Reachability::None;
    transfers.push_back(Http::Send({.url = "https://a.test"}));

    for (const HttpTransfer& transfer : transfers) EXPECT_FALSE(transfer.IsDone());
    Step();
    for (const HttpTransfer& transfer : transfers) EXPECT_TRUE(transfer.Response().isNetworkError);
    EXPECT_EQ(network.Count(), 0);
}

TEST_F(HttpTest, ARequestSentFromACallbackWaitsForTheNextFrameToo) {
    ScriptedHttp::Install().Answer("a.test", 404, "");
    HttpTransfer second;
    // The second request is sent while the first answer is being delivered. If it could finish in
    // the same frame, a callback that sends again on failure could keep that frame from ending.
    Http::Send({.url = "https://a.test"}, {this, [&] { second = Http::Send({.url = "https://a.test"}); }});
    Step();
    EXPECT_FALSE(second.IsDone());
    Step();
    EXPECT_EQ(second.Response().error, "HTTP status 404");
}

TEST_F(HttpTest, ATransferEndsWithItsOwnerOrOnAbortAndItsHandleOutlivesTheRun) {
    ScriptedHttp& network = ScriptedHttp::Install();
    network.Answer("answered", 200, "");
    const auto mustNotCome = [] { ADD_FAILURE(); };
    {
        // The owner dies before a frame has run, so its callback must be dropped and its
        // connection closed.
        const Tracked owner;
        Http::Send({.url = "https://hanging.test"}, {&owner, mustNotCome});
    }
    Http::Send({.url = "https://answered.test"}, {this, mustNotCome}).Abort();
    HttpTransfer kept = Http::Send({.url = "https://hanging.test"});
    Step();
    EXPECT_FALSE(network[0].isOpen);
    EXPECT_TRUE(network[2].isOpen);

    // The handle now belongs to a run that has ended; aborting it must do no harm, and the
    // transfer does not count as done.
    Restart();
    kept.Abort();
    EXPECT_FALSE(kept.IsDone());
}

using RemoteConfigTest = EngineTest;

TEST_F(RemoteConfigTest, FetchedValuesAreKeptThroughABadAnswerAndTheLocalFileWins) {
    options.settings = Yaml::Parse("remoteConfig: {address: 'https://config.test/v1?app=1'}", "test");
    // Read as a number, 1.10 would lose its last zero; the text has to come back as written.
    folder.Write("remote-config.yaml", "Version: 1.10");
    Restart();
    ScriptedHttp& network = ScriptedHttp::Install();
    network.Answer("config.test", 200, R"({"Version": "2", "Times": 3, "Enabled": "wrong type"})");
    RemoteConfig::Fetch({{"IsAndroid", "true"}});
    // Fetch has only asked so far, hence the fallback 5 and not the 3 on its way.
    EXPECT_EQ(RemoteConfig::GetInt("Times", 5), 5);
    Step();
    EXPECT_EQ(network[0].request.url, "https://config.test/v1?app=1&IsAndroid=true");

    Restart();
    // The status is good but the body is not JSON, so the 3 of the run before stays and OnFetched
    // reports false.
    ScriptedHttp::Install().Answer("config.test", 200, "<html>");
    std::optional<bool> fetched;
    RemoteConfig::OnFetched().Add(this, [&](bool isNew) { fetched = isNew; });
    RemoteConfig::Fetch();
    Step();
    EXPECT_EQ(fetched, false);
    EXPECT_EQ(RemoteConfig::GetInt("Times", 5), 3);
    EXPECT_EQ(RemoteConfig::GetText("Version"), "1.10");
    EXPECT_TRUE(RemoteConfig::GetBool("Enabled", true));
}

TEST_F(RemoteConfigTest, ABrokenFileIsNamedAndLeavesTheFallbacks) {
    folder.Write("remote-config.yaml", "- a list");
    ExpectError("remote-config.yaml:1");
    EXPECT_EQ(RemoteConfig::GetInt("Times", 5), 5);
}
