/*
 * Drives account binding from a published request event, through the HTTP call to a loopback
 * server, to the event that answers it. StartBinding launches everything and waits for the first
 * answer, Ask publishes a request, and Heard waits for a number of answers and empties the list.
 * The tests then compare those answers as text and look at the requests the server recorded. The
 * launch itself produces an "enabled" entry, which has to be taken with Heard before a test counts
 * its own answers.
 */
#include "WeChatTest.h"
#include "common/events/FrameworkEvents.h"
#include "engine/services/Digest.h"
#include "services/parents_center/wechat/binding/QZWeChatAPIRequest.h"
#include "services/parents_center/wechat/binding/QZWeChatMessages.h"

namespace {

using Hub = QZBaseEventAggregator;

// These are the paths as the server sees them, with the region in front. The signatures expected
// below are made from the path without "/china".
constexpr char StatusPath[] = "/china/s/wechat/bind/status";
constexpr char QRCodePath[] = "/china/s/wechat/tempQRCode";
constexpr char BindPath[] = "/china/s/wechat/bindByApp";
constexpr char UnbindPath[] = "/china/s/wechat/unbind";

class AccountBinding : public WeChatTest {
protected:
    /// Until all of the backend's data has come, with the answers followed.
    void StartBinding(bool hasWeChat = true) {
        Start(hasWeChat);
        // The login is answered at once with "code-1", the code that must later turn up in the
        // body of the binding request.
        Device::Profile().plugins.push_back(
            Answer("AuthLogin", {.messages = {{"QZWeChatSDKListener", "OnAuthLoginAcceptedCallback", "code-1"}}}));
        // Subscribing has to come before the wait, because the enabling event is what ends it.
        Follow();
        ASSERT_TRUE(RunUntil([this] { return !told.empty(); }));
    }
    // Turns each answering event into one line of text, so that a whole exchange can be compared
    // as a list, order and repeats included.
    void Follow() {
        Hub::GetEvent<OnAccountBindingEnabled>().Subscribe(
            this, [this](const std::string&, const std::map<std::string, std::string>& texts) {
                told.push_back("enabled " + texts.at(QZWeChatMessages::AccountAlreadyBindTextKey));
            });
        Hub::GetEvent<OnAccountBindingStatusUpdated>().Subscribe(this, [this](const std::string& key, bool bound) {
            told.push_back(fmt::format("{} bound {}", key, bound));
        });
        Hub::GetEvent<OnAccountBindingComplete>().Subscribe(
            this, [this](const std::string&, bool done, const std::string& message) {
                told.push_back(fmt::format("bind {} {}", done, message));
            });
        Hub::GetEvent<OnAccountUnBindingComplete>().Subscribe(
            this, [this](const std::string&, bool done) { told.push_back(fmt::format("unbind {}", done)); });
        Hub::GetEvent<OnAccountBindingSDKNotInstalled>().Subscribe(
            this, [this](const std::string&) { told.push_back("no WeChat"); });
        Hub::GetEvent<OnAccountBindingScanQRCodeTimeLimitationDataLoaded>().Subscribe(
            this, [this](const std::string&, int times, int interval) {
                told.push_back(fmt::format("check {} every {}", times, interval));
            });
        Hub::GetEvent<OnAccountBindingQRCodeDataLoaded>().Subscribe(
            this, [this](const std::string&, std::int64_t expiry, const std::string& bytes) {
                // Only whether the picture has more than 100 bytes is noted, which keeps binary
                // data out of the comparison.
                told.push_back(fmt::format("QR code {} {}", expiry, bytes.size() > 100));
            });
        Hub::GetEvent<OnAccountBindingQRCodeDataRequestFailed>().Subscribe(
            this, [this](const std::string&) { told.push_back("no QR code"); });
    }
    // The token comes first here, though the event takes the key first, because tests vary the
    // token more often.
    template <class E> void Ask(const std::string& token = "token-9", const std::string& key = "WeChat") {
        Hub::GetEvent<E>().Publish(key, token);
    }
    std::vector<std::string> Heard(size_t count) {
        // Waits for at least this many answers, then runs a little longer so that a surplus answer
        // also lands in the list and breaks an exact comparison. After a timeout the failure is
        // recorded and whatever has come is returned.
        EXPECT_TRUE(RunUntil([&] { return told.size() >= count; }, std::chrono::seconds(60)));
        Run(0.2f);
        return std::exchange(told, {});
    }

    std::vector<std::string> told;
};

TEST_F(AccountBinding, SignsEachCallWithItsPathAndItsBody) {
    StartBinding();
    EXPECT_EQ(Heard(1), std::vector<std::string>{"enabled 您的微信已绑定其他账号，\n请先解绑后重试。"});
    Ask<OnAccountBindingStatusRequested>();
    Ask<OnAccountUnBindingRequested>();
    Ask<OnAccountBindingRequested>();
    // The three calls are under way together; only their number is awaited, as their order does
    // not matter here.
    Heard(3);

    const auto status = server.Requests(StatusPath).at(0);
    EXPECT_EQ(status.headers.at("x-api-key"), Digest::Md5("/s/wechat/bind/status"));
    EXPECT_EQ(status.headers.at("authorization"), "token-9");
    EXPECT_EQ(server.Requests(UnbindPath).at(0).headers.at("x-api-key"), Digest::Md5("/s/wechat/unbind"));
    const auto binding = server.Requests(BindPath).at(0);
    EXPECT_EQ(binding.body, R"({"code":"code-1","bundleId":"com.kestova.oddmere.street","platform":"Unknown"})");
    // With a body, the digest covers path and body joined without a separator. A change in the
    // JSON's field order or spacing therefore changes the signature too.
    EXPECT_EQ(binding.headers.at("x-api-key"), Digest::Md5("/s/wechat/bindByApp" + binding.body));
    EXPECT_EQ(binding.headers.at("content-type"), "application/json");
}

TEST_F(AccountBinding, ReadsEveryAnswerStrictly) {
    struct Case {
        const char* path;
        Reply reply;
        std::string heard;
    };
    // Success needs both a good HTTP status and a "code" of 0: "data": true counts for nothing
    // without the code or with status 500. Error 4033 selects the already-bound text and a failure
    // without a code the general one. A successful binding has no message, hence the blank at the
    // end of "bind true ".
    const Case cases[]{{StatusPath, {.body = R"({"code": 0, "data": true})"}, "WeChat bound true"},
                       {StatusPath, {.body = R"({"code": 0, "data": false})"}, "WeChat bound false"},
                       {StatusPath, {.body = R"({"data": true})"}, "WeChat bound false"},
                       {StatusPath, {.status = 500, .body = R"({"code": 0, "data": true})"}, "WeChat bound false"},
                       {BindPath, {.status = 500, .body = R"({"code": 4033})"}, "bind false AccountAlreadyBindTextKey"},
                       {BindPath, {.status = 500, .body = R"({"message": "down"})"}, "bind false BindingFailedTextKey"},
                       {BindPath, {.body = R"({"code": 0})"}, "bind true "},
                       {UnbindPath, {.status = 500, .body = "{}"}, "unbind false"},
                       {UnbindPath, {.body = R"({"code": 0})"}, "unbind true"}};
    StartBinding();
    Heard(1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reply.body);
        server.On(test.path, test.reply);
        // The error has to be announced before the request that causes it.
        if (test.reply.status == 500) ExpectError("500");
        // This compares addresses, not characters. It works because the table holds these very
        // constants; an equal literal in their place might match none of the three lines, and then
        // nothing would be asked.
        if (test.path == StatusPath) Ask<OnAccountBindingStatusRequested>();
        if (test.path == BindPath) Ask<OnAccountBindingRequested>();
        if (test.path == UnbindPath) Ask<OnAccountUnBindingRequested>();
        EXPECT_EQ(Heard(1), std::vector<std::string>{test.heard});
    }
}

TEST_F(AccountBinding, GivesTheQRCodeOnlyWithItsPicture) {
    StartBinding();
    Heard(1);
    Ask<OnAccountBindingQRCodeDataRequested>();
    // 638000000000000000 ticks are 63800000000 seconds: 20 past the minute.
    EXPECT_EQ(Heard(2), (std::vector<std::string>{"check 12 every 5", "QR code 20 true"}));
    EXPECT_TRUE(ContainsText(server.Requests(QRCodePath).at(0).target, "?bundleId=com.kestova.oddmere.street"));
    EXPECT_EQ(server.Requests(QRCodePath).at(0).headers.at("x-api-key"), Digest::Md5("/s/wechat/tempQRCode"));

    const std::string missing = server.Address("/pictures/none.png");
    // 1e30 is far beyond the largest 64-bit integer, about 9.2e18, and is reported as an expiry of
    // 0 while the picture is still delivered. The second entry has a good expiry but a picture
    // that cannot be fetched, and that alone turns the answer into a failure.
    for (const std::string& data :
         {R"({"expireAt": 1e30, "url": ")" + server.Address("/pictures/wechat-qr.png") + "\"}",
          R"({"expireAt": 5, "url": ")" + missing + "\"}"}) {
        SCOPED_TRACE(data);
        server.On(QRCodePath, {.body = R"({"code": 0, "data": )" + data + "}"});
        if (ContainsText(data, missing)) ExpectError("404");
        Ask<OnAccountBindingQRCodeDataRequested>();
        // Only the last answer is compared, so anything reported ahead of the picture's outcome is
        // left out of account.
        EXPECT_EQ(Heard(1).back(), ContainsText(data, missing) ? "no QR code" : "QR code 0 true");
    }
    server.On(QRCodePath, Reply{.body = R"({"code": 0})"});
    Ask<OnAccountBindingQRCodeDataRequested>();
    EXPECT_EQ(Heard(1), std::vector<std::string>{"no QR code"});
}

TEST_F(AccountBinding, AnswersOverlappingRequestsEachAndIgnoresOtherAccounts) {
    StartBinding();
    Heard(1);
    // A second report of all the data keeps the one manager, which neither answers twice nor says so again.
    Hub::GetEvent<OnAllDataReceivedEvent>().Publish();
    Step();
    // The delay keeps the first call open while the second is published. Each still gets its own
    // answer and its own HTTP request, so an open call neither swallows nor replaces a later one.
    server.On(StatusPath, {.body = R"({"code": 0, "data": true})", .delayMilliseconds = 200});
    Ask<OnAccountBindingStatusRequested>("a");
    Ask<OnAccountBindingStatusRequested>("b");
    // The key names another kind of account, so this event leads to no request and no answer:
    // three events, two calls.
    Ask<OnAccountBindingStatusRequested>("c", "QQ");
    EXPECT_EQ(Heard(2), (std::vector<std::string>{"WeChat bound true", "WeChat bound true"}));
    EXPECT_EQ(server.Requests(StatusPath).size(), 2u);

    // A request refused before it is sent is still answered, so the asker is not left waiting, and
    // the server sees no call.
    ExpectError("Account token is empty");
    Ask<OnAccountUnBindingRequested>("");
    EXPECT_EQ(Heard(1), std::vector<std::string>{"unbind false"});
    EXPECT_TRUE(server.Requests(UnbindPath).empty());
}

TEST_F(AccountBinding, WithoutWeChatNothingIsAsked) {
    StartBinding(false);
    Heard(1);
    Ask<OnAccountBindingRequested>();
    // This answer takes the place of a binding result; the login is not even attempted.
    EXPECT_EQ(Heard(1), std::vector<std::string>{"no WeChat"});
    EXPECT_TRUE(Sdk().Calls("AuthLogin").empty());
}

TEST_F(AccountBinding, AsPackagedNoAccountCanBeBound) {
    Connect(Enabled);
    Settings::Overlay(Yaml::Parse("weChat: {accountApi: ''}", "settings"));
    Launch();
    Follow();
    ASSERT_TRUE(RunUntil([this] { return !told.empty(); }));
    Heard(1);
    ExpectError("No region data");
    ExpectError("HTTP Error: 0");
    Ask<OnAccountBindingStatusRequested>();
    // Binding is still announced as enabled at the start. The failed request then ends in an
    // ordinary "false", not in silence.
    EXPECT_EQ(Heard(1), std::vector<std::string>{"WeChat bound false"});
}

} // namespace
