/*
 * Tests the privacy consent that stands between the start of the game and its online modules. The
 * check asks the Chinese policy address; a usable answer for China leads to a popup, and most
 * other outcomes let the game go on without one. Agreement is stored with the policy's version, so
 * a later run answers at once until the version changes. Refusal is not stored and closes the app.
 */
#include "engine/device/Device.h"
#include "services/analytics/QZAnalytics.h"
#include "services/backend/consent/QZBaseLegalAgreementManager.h"
#include "services/backend/consent/QZPrivacyPolicyPopupUI.h"
#include "services/backend/updater/QZUpdater.h"
#include "support/BackendTest.h"

namespace {

using Status = QZBaseLegalAgreementStatus;
using Fault = LoopbackServer::Reply::Fault;

constexpr char PolicyPath[] = "/china/gms/privacy/";

class Consent : public BackendTest {
protected:
    // The version is written as a bare number. Doubled braces are fmt's way to write a single one.
    void ServeChinesePolicy(int version) {
        server.On(PolicyPath, {.body = fmt::format(R"({{"code": 0, "data": {{"version": {}, "region": "China", )"
                                                   R"("url": "https://policy.test/"}}}})",
                                                   version)});
    }
    /// Starts a run, up to the check's answer or the popup. The check is asked for before the boot.
    void Check(std::string_view settings = "{}") {
        Connect(settings);
        answers.clear();
        QZBaseLegalAgreementManager::HandleLegalCheck({this, [this](Status status) { answers.push_back(status); }});
        // Three steps without QZBase must bring no answer: the check waits until
        // QZBase::Instance() creates it below.
        Step(3);
        EXPECT_TRUE(answers.empty());
        QZBase::Instance();
        RunUntil([this] { return !answers.empty() || Popups() > 0; });
        Run(1);
    }
    static int Popups() { return Count(Object::FindAll<QZPrivacyPolicyPopupUI>()); }

    void TapLink(const std::string& href) {
        for (const Ref<UIText>& text : Object::FindAll<UIText>()) {
            const Rect area = text->GetRect()->ScreenRect();
            // Probes each text every 8 units and taps the first point that lies on the link. If
            // none is found nothing is tapped, which shows up later as a missing opened address.
            for (float y = area.min.y; y < area.max.y; y += 8)
                for (float x = area.min.x; x < area.max.x; x += 8)
                    if (text->LinkAt({x, y}) == href) return TapAt({x, y});
        }
    }

    std::vector<Status> answers;
};

TEST_F(Consent, IsNotNeededElsewhereNorWithoutAUsableAnswer) {
    // The third reply has a version that isn't a number. The last two never deliver a proper
    // answer, so the time limit below shows that the check gives up by itself.
    const Reply replies[]{{.body = server.Sample("api/gms/privacy.json")},
                          {.body = R"({"code": 5})"},
                          {.body = R"({"code": 0, "data": {"version": "new", "region": "China"}})"},
                          {.fault = Fault::Silent},
                          {.fault = Fault::Trickling}};
    for (const Reply& reply : replies) {
        server.On(PolicyPath, reply);
        Check();
        EXPECT_EQ(answers, std::vector{Status::NoNeeded}) << reply.body;
        EXPECT_LT(Time::RealNow(), 12);
    }
    EXPECT_EQ(server.Requests(PolicyPath).at(0).headers.at("x-app-api-version"), "1");
}

TEST_F(Consent, InChinaNoModuleStartsBeforeAParentAgrees) {
    server.PlacePlayerIn(LoopbackServer::Region::China);
    // The title asks early; a start through a sibling's portal goes straight to the launch.
    for (const bool isPortalStart : {true, false}) {
        SCOPED_TRACE(isPortalStart ? "portal start" : "title start");
        Connect();
        // Requests are counted over all paths. Exactly one more by the time the popup shows leaves
        // no room for a module that has begun to talk to the backend.
        const size_t requestsBefore = server.Requests().size();
        if (!isPortalStart) QZBase::TryAutoInitializeModules();
        Launch();
        ASSERT_TRUE(RunUntil([] { return Shows("Welcome, parents"); }));
        Run(1);
        EXPECT_EQ(Popups(), 1);
        EXPECT_FALSE(QZUpdater::IsInitialized());
        EXPECT_FALSE(QZAnalytics::Instance().IsInitialized());
        EXPECT_EQ(server.Requests().size(), requestsBefore + 1);
    }

    // The quotation marks belong to the link's value as LinkAt returns it, so they must be part of
    // the search.
    TapLink("\"tos\"");
    TapLink("\"privacy\"");
    EXPECT_EQ(Device::OpenedAddresses(),
              (std::vector{server.Address("/pages/terms"), server.Address("/pages/privacy")}));
    TapLabel("Agree");
    EXPECT_EQ(Popups(), 0);
    EXPECT_TRUE(RunUntil(&QZUpdater::IsInitialized));
}

TEST_F(Consent, RefusingTwiceClosesTheAppAndTheNextStartAsksAgain) {
    // This answer is unusable and would normally mean that no consent is needed; the setting below
    // makes the popup appear anyway.
    server.On(PolicyPath, {.body = "down"});
    for (int start = 0; start < 2; ++start) {
        Check("QZBaseRuntimeData: {baseInformationData: {privacyPolicyShowPopupInOfflineState: true}}");
        TapLabel("Disagree");
        Run(0.4f);
        TapLabel("Close the app");
        EXPECT_TRUE(engine->IsQuitRequested());
        // The callback is never run on refusal: the app quits instead, and the second round finds
        // the popup again.
        EXPECT_TRUE(answers.empty());
    }
}

TEST_F(Consent, EachNewVersionIsAskedForOnceWhicheverStepAgrees) {
    for (const int version : {2, 3}) {
        ServeChinesePolicy(version);
        Check();
        ASSERT_TRUE(Shows("Our policy has changed"));
        // Version 2 is accepted on the first step, version 3 only on the second, after a
        // "Disagree". Both must be remembered, so the next check answers without a popup.
        if (version == 3) {
            TapLabel("Disagree");
            Run(0.4f);
        }
        TapLabel("Agree");
        EXPECT_EQ(answers, std::vector{Status::Accepted});

        Check();
        EXPECT_EQ(answers, std::vector{Status::Accepted});
    }
}

} // namespace
