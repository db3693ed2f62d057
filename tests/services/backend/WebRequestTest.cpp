/*
 * Runs web requests against a scripted HTTP layer and checks what reaches the network, the log and
 * the callback. The fixture installs the script, Get makes a request whose answer lands in done,
 * and Step and Run move frames and seconds along. The URL, JSON and version helpers are checked by
 * direct calls, with no network involved.
 */
#include "engine/data/Json.h"
#include "services/backend/device/QZBaseVersionChecker.h"
#include "services/backend/requests/QZWebRequest.h"
#include "services/backend/requests/QZWebRequestUtils.h"
#include "support/EngineTest.h"
#include "support/ScriptedHttp.h"

using namespace QZWebRequestUtils;

namespace {

class WebRequest : public EngineTest {
protected:
    QZWebRequest Get(const std::string& name) {
        return QZWebRequest(QZWebRequest::GetRequestConfiguration("https://api.test/" + name),
                            {this, [this](const QZWebRequestResponseData& data) { done.push_back(data); }});
    }

    ScriptedHttp& http = ScriptedHttp::Install();
    std::vector<QZWebRequestResponseData> done;
};

TEST_F(WebRequest, SixRunAtOnceAndTheRestFollowInOrder) {
    std::vector<QZWebRequest> requests;
    requests.reserve(9);
    for (int i = 0; i < 9; ++i) requests.push_back(Get(std::to_string(i)));
    Step();
    ASSERT_EQ(http.Count(), 6);

    // Request 6 is still queued and must not be sent at all, while stopping 0 frees a running
    // slot. Started again, 0 has to queue behind 7 and 8, which take the two slots left by 0 and
    // by the answered 1.
    requests[6].StopRequest();
    requests[0].StopRequest();
    requests[0].StartRequest();
    http[1].response = HttpResponse{200, "one"};
    Step(2);
    ASSERT_EQ(http.Count(), 8);
    EXPECT_EQ(http[6].request.url, "https://api.test/7");
    EXPECT_EQ(http[7].request.url, "https://api.test/8");
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].TextData(), "one");
}

TEST_F(WebRequest, OnlyAStallIsRetriedAndTheLastOneIsAnError) {
    std::vector<int> restartSeconds;
    // Nobody keeps the returned request, so it has to live on by itself. It is given 8, then 12,
    // then 16 seconds, which puts the restarts at 8 and 20 and the error at 36.
    Get("silent").OnRequestWillRestart().Add(this,
                                             [&] { restartSeconds.push_back(int(std::lround(Time::RealNow()))); });
    Get("moving");
    for (int second = 0; second < 37; ++second) {
        EXPECT_EQ(done.empty(), second < 36) << second;
        Run(1);
        // Growing bytes count as progress, so this request is sent once although it has no answer
        // for 37 seconds. The other three sends belong to the silent one.
        ++http[1].bytesMoved;
    }
    EXPECT_EQ(restartSeconds, (std::vector{8, 20}));
    ASSERT_EQ(done.size(), 1u);
    EXPECT_TRUE(done[0].HasError);
    EXPECT_EQ(http.Count(), 4);
}

TEST_F(WebRequest, QueriesAreSplitBeforeTheyAreDecodedAndJsonIsEscaped) {
    // Because splitting comes first, %26 stays inside the value of a and does not start a new
    // parameter. The given region replaces the one in the address.
    EXPECT_EQ(AddParametersToUrl("https://a.test/p?a=1%262&forcedregion=cn&q=x+y", {{"forcedregion", "us"}}),
              "https://a.test/p?forcedregion=us&a=1%262&q=x+y");
    EXPECT_EQ(DictionaryToJSONString(Data::Map({{"a", "say \"hi\""}, {"b", nullptr}, {"c", 2}})),
              R"({"a":"say \"hi\"","b":"","c":2})");
}

TEST_F(WebRequest, TokensAndIdsStayOutOfTheLog) {
    std::string log;
    Log::OnEntry().Add(this, [&](LogLevel, const std::string& line) { log += line; });
    http.Answer("", 200,
                R"({"code": 0, "data": {"openId": "HIDDEN", "users": [1], "url": "https://a.test/?sign=HIDDEN"}})");
    Get("HIDDEN0123456789ab/status?accessToken=HIDDEN&language=english");
    Step(2);
    // Without this check an empty log would satisfy the next one.
    EXPECT_TRUE(ContainsText(log, "language=english")) << log;
    EXPECT_FALSE(ContainsText(log, "HIDDEN")) << log;
}

using VersionChecker = EngineTest;

TEST_F(VersionChecker, ComparesPartsAsNumbers) {
    ExpectError("Exception when comparing versions");
    // Missing parts count as zero, 10 beats 9 as a number, and a part that is no number makes both
    // answers false.
    const std::tuple<const char*, const char*, bool, bool> cases[]{{"1.2", "1.2.0", true, false},
                                                                   {"1.10", "1.9", true, true},
                                                                   {"1.4", "2", false, false},
                                                                   {"1.x", "1.0", false, false}};
    for (const auto& [current, target, isEqualOrHigher, isHigher] : cases) {
        EXPECT_EQ(QZBaseVersionChecker::IsVersionEqualOrHigher(current, target), isEqualOrHigher) << current;
        EXPECT_EQ(QZBaseVersionChecker::IsVersionHigher(current, target), isHigher) << current;
    }
}

} // namespace
