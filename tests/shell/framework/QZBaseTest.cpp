/*
 * Follows the shell from launch through a backend answer to the debug console and checks what each
 * step announces. Note writes a name into the story whenever its event is raised, so a test can
 * compare the order of events as a plain list. Receive passes a raw answer to the data services
 * and steps two frames before the effects are checked. Settings go into the options before
 * Restart, while the device profile is changed after it.
 */
#include "shell/framework/QZBase.h"

#include "common/events/FrameworkEvents.h"
#include "engine/data/Yaml.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"
#include "shell/framework/console/DebugConsole.h"
#include "shell/framework/console/QZConsole.h"
#include "shell/framework/data/QZBaseUIS.h"
#include "shell/framework/data/QZModulesDataServices.h"
#include "shell/framework/modules/QZModuleVersionChecker.h"
#include "support/EngineTest.h"

namespace {

class QZBaseTest : public EngineTest {
protected:
    // The handler ignores what the event carries, so one helper serves events with and without
    // data.
    template <class E> void Note(const std::string& name) {
        QZBaseEventAggregator::GetEvent<E>().Subscribe(this, [this, name] { story.push_back(name); });
    }
    void Receive(std::string answer) {
        QZModulesDataServices::ParseAndSendToModules(std::move(answer));
        Step(2);
    }

    std::vector<std::string> story;
};

} // namespace

TEST_F(QZBaseTest, LaunchesTheModulesAndHeedsASettingThatForbidsTraffic) {
    options.settings = Yaml::Parse("QZBaseRuntimeData: {baseInformationData: {killOutgoingTraffic: true}}", "test");
    Restart();
    EXPECT_FALSE(QZBase::IsOnScreen());
    // Asking whether the shell is on screen must not create it as a side effect.
    EXPECT_FALSE(ExistingSingleton<QZBase>());
    Note<OnAllModulesInitializedEvent>("initialized");
    Note<OnDataFetchStartedEvent>("fetching");
    Note<OnDataFetchNotAllowedEvent>("not allowed");
    Note<OnUtilitiesAndModulesLaunchedEvent>("launched");

    QZBase::Instance()->LaunchUtilitiesAndModules();
    Run(1);
    // "fetching" is missing because the setting forbids traffic, yet the launch still runs to its
    // end.
    EXPECT_EQ(story, (std::vector<std::string>{"initialized", "not allowed", "launched"}));
}

TEST_F(QZBaseTest, TheDeviceDecidesWhoseBuildThisIs) {
    using namespace QZBaseRuntimePlatformHelper;
    // Each case gives a store, whether it counts as Android and whether it counts as B2B. Store
    // names are case-sensitive: "google" is not recognised, "Google" is.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"", false, false},
        {"google", false, false},
        {"Google", true, false},
        {"Vivo", true, true},
    };
    for (const auto& [store, isAndroid, isB2B] : cases) {
        Restart();
        Device::Profile().store = store;
        EXPECT_EQ(IsCurrentPlatformAndroid(), isAndroid) << store;
        EXPECT_EQ(IsCurrentPlatformB2B(), isB2B) << store;
    }
}

TEST_F(QZBaseTest, OddGameDataDoesNotKeepTheSectionsFromTheirModules) {
    Note<OnGameDataReceivedEvent>("game");
    Note<OnCPReceiveDataEvent>("null section");
    Note<OnAllDataReceivedEvent>("all");
    QZBaseEventAggregator::GetEvent<OnPartnerReceiveDataEvent>().Subscribe(
        this, [this](const std::string& json) { story.push_back(json); });

    // Mixes usable sections with null, empty and wrongly typed values, to show that one odd value
    // does not stop the rest.
    Receive(R"({"partnerData": {"a": [1, 2]}, "crosspromotionData": null, "customGameData": "", "gameData": {
        "countryCode": "Atlantis", "region": "china", "reviewMode": "true", "regionsEndpoints": [
            {"region": "China"}, 7, {"region": "china", "url": "x"}, {"region": "China", "url": "https://cn.test"}]}})");
    // The game data is announced first although partnerData precedes it in the text. The partner
    // section arrives as compact JSON, and the null section raises no event.
    EXPECT_EQ(story, (std::vector<std::string>{"game", R"({"a":[1,2]})", "all"}));
    const GameInformationData& game = QZBase::Instance()->RuntimeCoreData().gameInformationData;
    EXPECT_EQ(game.countryCode, QZBaseCountryCode::Unknown);
    // The text "true" is not the boolean true, so the default stays.
    EXPECT_FALSE(game.reviewMode);
    // The section is kept as raw JSON, so an empty string appears as its two quotation marks.
    EXPECT_EQ(game.customGameData, "\"\"");
    // The address comes from the last entry. The one without a url, the number 7 and the
    // lower-case "china" do not spoil the result.
    EXPECT_EQ(QZBaseUIS::GetRegionBasedUrl(), "https://cn.test");
    EXPECT_EQ(QZBaseUIS::GetForcedRegionUrl(QZBaseRegion::Global), "");

    story.clear();
    // Empty text, cut-off JSON and an array at the top level raise no event, and the last good
    // answer stays available.
    for (const char* broken : {"", "{\"gameData\":", "[]"}) Receive(broken);
    EXPECT_TRUE(story.empty());
    EXPECT_TRUE(ContainsText(QZModulesDataServices::LatestBackendData(), "Atlantis"));
}

TEST_F(QZBaseTest, AVersionIsTheChangelogsFirstVersionLine) {
    using namespace QZModuleVersionChecker;
    // "Changes" is passed over as it holds no version. From "v 2.0 (v beta)" both markers and the
    // carriage return are dropped, and the later 1.0 is not reached.
    EXPECT_EQ(GetVersionFromChangelog(folder.Write("log", "Changes\r\nv 2.0 (v beta)\r\nv 1.0\r\n")), "2.0 (beta)");
    EXPECT_EQ(GetVersionFromChangelog(folder.Path() + "/none"), "");
    GatherModulesVersions();
    EXPECT_EQ(GetModuleVersion(TypeOf<BaseInformationData>()),
              QZBaseData::GetRuntimeCoreData().baseInformationData.version);
}

TEST_F(QZBaseTest, TheConsoleOpensOnlyWhileOfferedAndRunsCommands) {
    struct Listener : Tracked, QZConsole::IQZConsoleListener {
        void HandleOnConsoleToggled(bool isVisible) override { heard.push_back(isVisible); }
        std::vector<bool> heard;
    } listener;
    const auto pressKey = [this] {
        Input::FeedKey(Key::Backquote, true);
        Input::FeedKey(Key::Backquote, false);
        Step(2);
    };
    // Registered twice on purpose: the list at the end has a single true, so a duplicate does not
    // get a second call.
    QZConsole::RegisterListener(&listener);
    QZConsole::RegisterListener(&listener);
    // This only offers the console; it stays hidden until the key is pressed.
    QZConsole::Toggle(true);
    Step();
    EXPECT_FALSE(QZConsole::IsVisible());
    pressKey();

    DebugConsole::RegisterCommand({"Greet", "", {this, [] { Log::Info("<b>hello</b>"); }}});
    // The leading space and the different case still match the command "Greet", and the history
    // keeps its message without the markup.
    EXPECT_TRUE(DebugConsole::RunCommand(" greet"));
    EXPECT_EQ(DebugConsole::History().back().message, "hello");
    QZConsole::Toggle(false);
    // Withdrawing the console and pressing the key again give one false between them and no new
    // true.
    pressKey();
    EXPECT_EQ(listener.heard, (std::vector{true, false}));
}
