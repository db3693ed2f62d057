/*
 * Covers the hidden test mode: who may open it, how its choices are stored, and what the bar on
 * screen does with them. The choices live in one scrambled record in the preferences, which a boot
 * reads before it settles the tier and region. Permission comes from a server that must answer
 * with a phrase, while a companion app can leave actions in a file. A typical test writes the
 * record or the file, boots again and looks at the mode, since many choices take hold at the next
 * start.
 */
#include "engine/data/Yaml.h"
#include "engine/device/Device.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"
#include "engine/services/Preferences.h"
#include "services/backend/requests/BackendAddresses.h"
#include "services/backend/requests/QZWebRequest.h"
#include "services/guard/test_mode/QZBaseDebuggingUtilities.h"
#include "services/guard/test_mode/QZBaseTestMode.h"
#include "services/guard/test_mode/QZBaseTestModeControls.h"
#include "services/guard/test_mode/QZTestModeConnector.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/console/DebugConsole.h"
#include "shell/framework/console/QZConsole.h"
#include "support/InterfaceTest.h"
#include "support/ScriptedHttp.h"

#include <filesystem>
#include <fstream>

namespace {

using Tier = QZBaseTestModeTierType;
using Region = QZBaseTestModeForcedRegion;
using Manager = QZBaseTestModeDataManager;
// Both the record and the name it is stored under are scrambled with this text. It has to equal
// the product name the running game uses, or the game would not find what Store writes.
constexpr std::string_view Product = "Oddmere Street";
// The same words are written out again in the Served settings below. The two must be changed
// together.
constexpr std::string_view Phrase = "open sesame, please";

class TestMode : public InterfaceTest {
protected:
    /// A new run with these settings over the packaged ones, booted as the game boots.
    void Boot(std::string_view settings = "{}") {
        // The order matters: settings are set before the restart that takes them up, and the
        // scripted network is installed before the game's base is created, so that requests made
        // during the boot are caught.
        options.settings = Yaml::Parse(settings, "settings");
        Restart();
        http = &ScriptedHttp::Install();
        QZBase::Instance();
        Step();
    }
    static Ref<QZBaseTestMode> Mode() { return QZBaseTestMode::Instance(); }
    // The name of the preference is scrambled too, so tests have to go through this helper to
    // reach the record.
    static std::string StoredKey() { return Manager::XORencrypt(Manager::PrefsStoringKey, Product); }
    static void Store(std::string_view json) {
        Preferences::SetText(StoredKey(), Manager::XORencrypt(json, Product));
        // The record is saved at once because the next Boot starts a new run that must find it.
        Preferences::Save();
    }
    static std::string Stored() {
        // A record that cannot be unscrambled reads as "none", which no expected record equals, so
        // a comparison fails plainly.
        return Manager::XORdecrypt(Preferences::GetText(StoredKey()), Product).value_or("none");
    }
    /// Where the companion leaves its action, written with these permissions.
    static void LeaveAction(std::string_view action, std::filesystem::perms permissions) {
        const std::filesystem::path file = QZTestModeConnector::ActionFile(QZTestModeConnector::ActionTag);
        std::filesystem::create_directories(file.parent_path());
        // The permissions are set once the file exists, because a newly created file gets its mode
        // from the process's mask and not from the test.
        std::ofstream(file) << action;
        std::filesystem::permissions(file, permissions);
    }
    static constexpr auto OwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    static constexpr auto GroupToo = OwnerOnly | std::filesystem::perms::group_write;
    static constexpr std::string_view Served =
        "testMode: {server: 'http://192.0.2.7:5006/', phrase: 'open sesame, please'}";

    // Boot replaces this pointer, so requests have to be read through it after the latest Boot.
    ScriptedHttp* http = nullptr;
};

TEST_F(TestMode, TheRecordIsScrambledWithTheProductName) {
    // Each character is combined with the key's character at the same place by XOR, and the bytes
    // are then written as Base64. T (0x54) with O (0x4F) gives 0x1B, e with d gives 0x01 and s
    // with d gives 0x17, which together make "GwEX". For a key character above one byte the low
    // byte counts: b (0x62) with € (0x20AC) gives 0xCE.
    EXPECT_EQ(Manager::XORencrypt("TestModeData", Product), "GwEXGSgdAUUXFQYE");
    // The key counts in UTF-16 code units, as the records were first written.
    EXPECT_EQ(Manager::XORencrypt("ab", "é€😀"), "iM4=");
    // The text itself may hold characters outside ASCII and must come back unchanged.
    EXPECT_EQ(Manager::XORdecrypt(Manager::XORencrypt("{\"a\":1} ünï", Product), Product), "{\"a\":1} ünï");
    // These are four ways to break Base64: a length that is no multiple of four, padding in the
    // middle, too much padding, and signs outside the alphabet. Each gives no value instead of a
    // partly decoded text.
    for (const char* broken : {"abc", "ab=c", "a===", "@@@@"})
        EXPECT_FALSE(Manager::XORdecrypt(broken, Product)) << broken;
}

TEST_F(TestMode, AFirstStartIsAPlayersAndAsksNobody) {
    Boot();
    // The first boot writes a default record with everything off, where tier 0 is Production and
    // region 0 is none.
    EXPECT_EQ(Stored(), R"({"_isTestModeEnabled":false,"_testModeTierType":0,"_testModeForcedRegion":0})");
    EXPECT_FALSE(Mode()->IsAllowed());
    EXPECT_FALSE(Mode()->IsEnabled());
    EXPECT_EQ(Mode()->TierType(), Tier::Production);
    EXPECT_FALSE(Mode()->Controls());
    // Seven seconds would show a late request as well. With no server in the settings, none is
    // sent.
    Run(7);
    EXPECT_EQ(http->Count(), 0);
}

TEST_F(TestMode, ChoicesLastOnlyWhileTheSwitchIsOn) {
    // Tier 2 is Staging, and region 3 reaches the server as gb in the request's address. The boot
    // settings supply a staging address so that the effect of the tier can be seen.
    Store(R"({"_isTestModeEnabled":true,"_testModeTierType":2,"_testModeForcedRegion":3})");
    Boot("backend: {global: {staging: 'https://staging.test'}}");
    EXPECT_TRUE(Mode()->IsEnabled());
    EXPECT_EQ(Mode()->TierType(), Tier::Staging);
    EXPECT_EQ(BackendAddresses::GlobalApi("/x"), "https://staging.test/x");
    QZWebRequest(QZWebRequest::GetRequestConfiguration("https://api.test/data"));
    Step(2);
    ASSERT_EQ(http->Count(), 1);
    EXPECT_TRUE(ContainsText((*http)[0].request.url, "forcedregion=gb")) << (*http)[0].request.url;
    EXPECT_TRUE(Mode()->Controls() && Mode()->Controls()->Self()->IsActiveInScene());

    // With the switch off, the stored tier 1 and region 4 are ignored and the player gets
    // Production and no forced region.
    Store(R"({"_isTestModeEnabled":false,"_testModeTierType":1,"_testModeForcedRegion":4})");
    Boot();
    EXPECT_EQ(Mode()->TierType(), Tier::Production);
    EXPECT_EQ(Mode()->ForcedRegion(), Region::None);

    // Text that cannot be unscrambled is treated like a first start: a fresh default record
    // replaces it.
    Preferences::SetText(StoredKey(), "not a record");
    Boot();
    EXPECT_EQ(Stored(), R"({"_isTestModeEnabled":false,"_testModeTierType":0,"_testModeForcedRegion":0})");
}

TEST_F(TestMode, ABuildThatForcesItAlwaysStartsWithItOn) {
    // The stored switch is off, which would normally discard the tier. The build's setting turns
    // it on early enough for tier 1, Preview, to survive.
    Store(R"({"_isTestModeEnabled":false,"_testModeTierType":1,"_testModeForcedRegion":0})");
    Boot("QZBaseRuntimeData: {baseInformationData: {forceTestModeOn: true}}");
    EXPECT_TRUE(Mode()->IsEnabled());
    EXPECT_EQ(Mode()->TierType(), Tier::Preview);
    EXPECT_TRUE(Shows("Test Mode\nON"));
}

TEST_F(TestMode, TheServerMustAnswerWithThePhraseExactly) {
    // The comparison is exact, so one extra line break or other letter case is a refusal. The last
    // case has no reply at all.
    const std::pair<std::optional<std::string>, bool> cases[]{
        {std::string(Phrase), true}, {std::string(Phrase) + "\n", false}, {"OPEN SESAME, PLEASE", false}, {{}, false}};
    for (const auto& [reply, allowed] : cases) {
        SCOPED_TRACE(reply.value_or("no reply"));
        Boot(Served);
        ASSERT_EQ(http->Count(), 1);
        if (reply) (*http)[0].response = HttpResponse{200, *reply};
        // With a reply, half a second is enough. Without one, the run goes on for 6.5 s, to show
        // that waiting does not end in permission.
        Run(reply ? 0.5f : 6.5f);
        EXPECT_TRUE((*http)[0].request.url.starts_with("http://192.0.2.7:5006/test_mode.txt?no_cache="));
        EXPECT_EQ(Mode()->IsAllowed(), allowed);
        EXPECT_EQ(bool(Mode()->Controls()), allowed);
        // Allowed or not, the switch itself stays off until a tester flips it.
        EXPECT_FALSE(Mode()->IsEnabled());
    }
    // The right phrase with status 500 is refused as well, so the status counts along with the
    // body.
    Boot(Served);
    (*http)[0].response = HttpResponse{500, std::string(Phrase)};
    Step(3);
    EXPECT_FALSE(Mode()->IsAllowed());
}

TEST_F(TestMode, OnlyTheDevicesOwnerCanLeaveTheCompanionsActions) {
    Boot();
    // A file that the group may write to is not obeyed, since someone other than the owner could
    // have left it. It is removed all the same and cannot be picked up at a later start.
    LeaveAction("TestMode/Enable", GroupToo);
    Boot();
    EXPECT_FALSE(Mode()->Controls());
    EXPECT_FALSE(Files::Exists(QZTestModeConnector::ActionFile(QZTestModeConnector::ActionTag)));

    bool toggled = false;
    LeaveAction("TestMode/Enable", OwnerOnly);
    // Boot is spelled out here because the listener has to be attached after the restart and
    // before the game's base is created, which is when the action is carried out.
    options.settings = Data::Map();
    Restart();
    ScriptedHttp::Install();
    Mode()->OnTestModeToggled.Add(this, [&](bool on) { toggled = on; });
    QZBase::Instance();
    EXPECT_TRUE(toggled);
    EXPECT_TRUE(Mode()->Controls());
    // The action is used up, and it does not stand in for the server's answer.
    EXPECT_FALSE(Mode()->IsEnabled());
    // The action stored the switch as on, and the next start is the first to read it that way.
    Boot();
    EXPECT_TRUE(Mode()->IsEnabled());
}

TEST_F(TestMode, TheCompanionLearnsTheActionsAndCallsThemByTheirExactNames) {
    Boot();
    LeaveAction("TestMode/ShareActionData", OwnerOnly);
    // Returning from the pause makes the game look for an action again, so the companion can reach
    // it while it is running.
    Mode()->OnAppPaused(false);
    // Each name is followed by a semicolon, including the last one.
    EXPECT_EQ(Files::Read(QZTestModeConnector::ActionListFile()),
              "ShareLogs;ShareCmsBackendData;ClearCachedBackendDataRequestUrl;");

    // This stored value shows whether the clearing action has run. The lower-case name leaves it
    // in place, and the exact name removes it. The exact one is also left without the "TestMode/"
    // prefix.
    Preferences::SetText("QZBaseCachedFirstSucceedRequestUrlRegion", "CN");
    LeaveAction("TestMode/clearcachedbackenddatarequesturl", OwnerOnly);
    Mode()->OnAppPaused(false);
    EXPECT_TRUE(Preferences::Has("QZBaseCachedFirstSucceedRequestUrlRegion"));
    LeaveAction("ClearCachedBackendDataRequestUrl", OwnerOnly);
    Mode()->OnAppPaused(false);
    EXPECT_FALSE(Preferences::Has("QZBaseCachedFirstSucceedRequestUrlRegion"));
}

TEST_F(TestMode, OnlyTestersCanShareWhatWasLoggedAndFetched) {
    Boot();
    // The clipboard is emptied first, so that text found there later must come from the call. With
    // the test mode off, nothing is copied.
    Device::SetClipboard("");
    QZBaseDebuggingUtilities::ShareCmsBackendData();
    Step();
    EXPECT_EQ(Device::Clipboard(), "");

    Store(R"({"_isTestModeEnabled":true,"_testModeTierType":0,"_testModeForcedRegion":0})");
    Boot();
    QZBaseDebuggingUtilities::ShareCmsBackendData();
    Step();
    const std::string shared = Device::Clipboard();
    EXPECT_TRUE(shared.starts_with("//")) << shared;
    // Nothing has been fetched in this run, so both address lines are present but empty.
    EXPECT_TRUE(shared.ends_with("\n\n//Request Url: \n\n//Redirected Url: \n\n")) << shared;
    // Spaces around a logged line are trimmed in the shared text.
    Log::Info("  A line for the testers  ");
    QZBaseDebuggingUtilities::ShareConsoleLogs();
    Step();
    EXPECT_TRUE(ContainsText(Device::Clipboard(), "\nA line for the testers\n\n\n")) << Device::Clipboard();
}

class TestModeBar : public TestMode {
protected:
    void SetUp() override {
        // The record is stored before the boot so that the bar exists from the start. A test that
        // boots again should ask Mode() for the new state, because bar still refers to the first
        // run.
        Store(R"({"_isTestModeEnabled":true,"_testModeTierType":0,"_testModeForcedRegion":0})");
        Boot();
        Run(3);
        bar = Mode()->Controls();
    }
    /// The label on screen, not one of a folded list.
    void TapShown(std::string_view text) {
        // A frame is run first so that the labels have their current places. Entries of a folded
        // list have next to no width, so a label must be wider than one pixel to be tapped. The
        // first match wins, and finding none fails the test.
        Step();
        for (const Ref<UIText>& label : Object::FindAll<UIText>())
            if (label->Text() == text && label->GetRect()->ScreenRect().Size().x > 1)
                return TapAt(label->GetRect()->ScreenRect().Center());
        Fail("no label on screen says '{}'", text);
    }

    Ref<QZBaseTestModeControls> bar;
};

TEST_F(TestModeBar, ATierIsKeptForTheNextStartAndTheAppQuits) {
    TapLabel("Tier:\nProduction");
    Run(1);
    // Choosing the tier that is already set changes nothing and must not lead to a quit.
    TapLabel("Production");
    Run(1);
    EXPECT_FALSE(Shows("This app is going to quit now")) << "the tier shown already needs no popup";
    TapLabel("Tier:\nProduction");
    Run(1);
    TapLabel("Staging");
    Run(1);
    ASSERT_TRUE(Shows("set to the Staging tier"));
    TapLabel("Oh ok!");
    Run(1);
    // A new tier is stored but not applied in the running game. It asks to quit, and the following
    // Boot plays the part of the player's next start.
    EXPECT_TRUE(engine->IsQuitRequested());
    Boot();
    EXPECT_EQ(Mode()->TierType(), Tier::Staging);
}

TEST_F(TestModeBar, AForcedRegionComesWithPreviewOrStaging) {
    TapLabel("Forced\nRegion");
    Run(1.5f);
    TapLabel("DE");
    Run(1);
    ASSERT_TRUE(Shows("the region DE"));
    // The tier list on the bar may hold a label with the same text while folded, so the popup's
    // button is found by its size on screen.
    TapShown("Staging");
    Run(1);
    EXPECT_TRUE(engine->IsQuitRequested());
    Boot();
    EXPECT_EQ(Mode()->TierType(), Tier::Staging);
    EXPECT_EQ(Mode()->ForcedRegion(), Region::DE);
}

TEST_F(TestModeBar, TheToggleAndCloseButtonSpeakForTheTester) {
    bool hidden = false;
    Mode()->OnTestModeHidden.Add(this, [&] { hidden = true; });
    // Unlike a tier, the switch changes at once, and its label with it. Closing hides the bar and
    // tells the listeners.
    TapLabel("Test Mode\nON");
    EXPECT_FALSE(Mode()->IsEnabled());
    EXPECT_TRUE(Shows("Test Mode\nOFF"));
    TapLabel("Close");
    Run(1);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(bar->Self()->IsActiveInScene());
}

TEST_F(TestModeBar, LetGoTheBarSpringsToAnEdge) {
    const Vec2 screen = bar->GetRect()->Size();
    using Pose = QZBaseTestModeControls::Pose;
    // Rotations are compared as plain degrees, so -90 and 270 would count as different.
    const auto near = [](Pose a, Pose b) {
        return IsNear(a.position, b.position) && std::abs(a.rotation - b.rotation) < 1e-3f;
    };
    // Positions are measured from the middle of the top edge: x runs from -right to right, and y
    // falls below zero further down.
    const float right = screen.x / 2;
    // Near the right edge high up, it turns and goes there; in the middle, it goes back up, kept on screen.
    const float half = 394 / 2.f; // half the bar's length
    // At 50 from the edge the bar turns and keeps its height of -200. At -20 it is lowered to
    // -197, because a turned bar reaches half its length, 197, above its centre. The left side
    // mirrors this with +90.
    EXPECT_TRUE(near(bar->SnapTarget({{right - 50, -200}, 0}), {{right, -200}, -90}));
    EXPECT_TRUE(near(bar->SnapTarget({{right - 50, -20}, 0}), {{right, -half}, -90}));
    EXPECT_TRUE(near(bar->SnapTarget({{-right + 60, -screen.y / 2}, 0}), {{-right, -screen.y / 2}, 90}));
    EXPECT_TRUE(near(bar->SnapTarget({{0, -300}, 0}), {{0, 0}, 0}));
    // A turned bar pulled 100 away from the edge goes back to the top, with x held at right - 197
    // so that its end stays on screen. Left at the edge, it does not move.
    EXPECT_TRUE(near(bar->SnapTarget({{right - 100, -150}, -90}), {{right - half, 0}, 0}));
    EXPECT_TRUE(near(bar->SnapTarget({{right, -300}, -90}), {{right, -300}, -90}));
    // The time does not grow in step with the distance: 100 takes 2 seconds and 1500 takes 3.
    EXPECT_FLOAT_EQ(QZBaseTestModeControls::MoveSeconds(100), 2);
    EXPECT_FLOAT_EQ(QZBaseTestModeControls::MoveSeconds(1500), 3);
}

TEST_F(TestModeBar, TheBarMakesWayForTheConsole) {
    // The console is switched on first, because the next line looks up one that must already
    // exist.
    QZConsole::Toggle(true);
    ExistingSingleton<DebugConsole>()->SetVisible(true);
    Run(0.1f);
    const auto pose = bar->ContentPose();
    // The bar may turn to either side, so the sign is left open. It is already turned after a
    // tenth of a second, while its way down below the console takes longer and is checked after
    // three more.
    EXPECT_NEAR(std::abs(pose.rotation), 90, 1e-3);
    Run(3);
    EXPECT_LT(bar->ContentPose().position.y, -bar->GetRect()->Size().y / QZBaseTestModeControls::ConsoleHeightFactor);
    // Once the console is hidden, the bar returns by itself to the middle of the top edge,
    // unturned.
    ExistingSingleton<DebugConsole>()->SetVisible(false);
    Run(3);
    EXPECT_NEAR(bar->ContentPose().rotation, 0, 1e-3);
    EXPECT_TRUE(IsNear(bar->ContentPose().position, Vec2(0)));
}

} // namespace
