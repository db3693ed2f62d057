/*
 * Drives the parents' settings screen by touch and checks that the switches, the stored
 * preferences and the state the game hears agree. Start brings the app up again, catches the
 * callback that opens the screen and notes each report of a module coming on or going off screen.
 * The tests then open the screen through openEntry, tap rows by their titles and read the result
 * from the proxy manager, the preferences or the overlay. Stored preferences outlive a Start,
 * which is how a later run of the app is played.
 */
#include "common/events/FrameworkEvents.h"
#include "common/sound/SoundPlayer.h"
#include "engine/device/Device.h"
#include "engine/services/Preferences.h"
#include "engine/ui/UILayouts.h"
#include "services/guard/settings/QZGameSettings.h"
#include "services/guard/settings/QZGameSettingsOverlay.h"
#include "services/guard/settings/QZGameSettingsProxy.h"
#include "services/parents_center/center/QZMyCenter.h"
#include "shell/framework/QZBase.h"
#include "shell/game/services/OddmereGameSettings.h"
#include "shell/localisation/QZBaseSFXPlayer.h"
#include "support/InterfaceTest.h"

#include <fstream>

namespace {

using Hub = QZBaseEventAggregator;
using Setting = QZGameSettingsProxySetting;

class GameSettings : public InterfaceTest {
protected:
    /// A run up to the launched modules, with the settings' entry caught as the parents' center would.
    void Start() {
        Restart();
        // Both handlers go in before the modules are launched, so that an entry announced during
        // the launch is caught.
        Hub::GetEvent<OnSecondaryServiceInitialized>().Subscribe(
            this, [this](const std::string& name, int order, Ref<Object>, Callback<> tap) {
                if (name == "QZGameSettings") openEntry = tap, entryOrder = order;
            });
        Hub::GetEvent<OnModuleOnScreenEvent>().Subscribe(
            this, [this](const std::string& key, bool isOn) { screens += fmt::format("{}:{} ", key, isOn); });
        QZBase::Instance()->LaunchUtilitiesAndModules();
        Run(1);
        OddmereGameSettings::Setup();
    }
    // Inactive objects are included because a closed overlay may still exist. Finding one
    // therefore does not mean it is visible, and IsShown asks the overlay itself as well.
    static Ref<QZGameSettingsOverlay> Overlay() { return Object::FindFirst<QZGameSettingsOverlay>(Inactive::Include); }
    static bool IsShown() { return Overlay() && Overlay()->IsShowing(); }
    // The title must match exactly, and the row has to be in view, because the touch goes to a
    // place on the screen and not to the entry itself. A row that is not found fails the test.
    void TapRow(std::string_view title) {
        for (const Ref<QZGameSettingsButton>& entry : Object::FindAll<QZGameSettingsButton>())
            if (entry->Self()->FindChild("Title")->Get<UIText>()->Text() == title)
                return TapAt(entry->GetInParents<UIRect>()->ScreenRect().Center());
        Fail("no row {}", title);
    }
    // Drags upward by one list height in ten moves, each in a frame of its own. In a list 500 high
    // the finger starts 10 above the lower edge, moves 50 at a time and ends 10 above the upper
    // edge. The last second lets the list come to rest.
    void ScrollToTheEnd() {
        const Rect list = Overlay()->GetInChildren<UIScrollArea>()->GetRect()->ScreenRect();
        Input::FeedTouchDown(0, {list.Center().x, list.min.y + 10});
        Step();
        for (int step = 1; step <= 10; ++step) {
            Input::FeedTouchMove(0, {list.Center().x, list.min.y + 10 + step * list.Height() / 10});
            Step();
        }
        Input::FeedTouchUp(0);
        Run(1);
    }
    // This is the state in effect, which can differ from the stored preference while a setting is
    // silenced.
    static bool GameHears(Setting setting) { return QZGameSettingsProxyManager::Instance().GetSettingState(setting); }

    Callback<> openEntry;
    int entryOrder = 0;
    // Grows by "key:state " for each report, with a space at the end, so the order and the number
    // of reports can be compared in one string.
    std::string screens;
};

TEST_F(GameSettings, AParentsSwitchActsAtOnceAndOutlivesTheApp) {
    Start();
    ASSERT_TRUE(openEntry);
    EXPECT_EQ(entryOrder, 20);
    EXPECT_TRUE(GameHears(Setting::SFX) && GameHears(Setting::Music));
    EXPECT_TRUE(OddmereGameSettings::IsSoundEnabled() && OddmereGameSettings::IsMusicEnabled());

    std::vector<std::pair<Setting, bool>> heard;
    QZGameSettingsProxyManager::Instance().OnSettingChanged.Add(
        this, [&](Setting setting, bool state) { heard.emplace_back(setting, state); });
    openEntry();
    Step();
    ASSERT_TRUE(IsShown());
    EXPECT_TRUE(Shows("Sounds") && Shows("Music"));
    TapRow("Music");
    TapRow("Sounds");
    EXPECT_EQ(heard, (std::vector<std::pair<Setting, bool>>{{Setting::Music, false}, {Setting::SFX, false}}));
    EXPECT_FALSE(OddmereGameSettings::IsMusicEnabled());
    EXPECT_FALSE(OddmereGameSettings::IsSoundEnabled());
    // With sounds off the player starts nothing and returns the empty id.
    EXPECT_EQ(QZBaseSFXPlayer::Instance()->PlayLocalizedSFX("ParentalGuidance", false), QZBaseSFXPlayer::EmptySoundID);
    // Written at once, before any quit.
    std::ifstream stored(Device::PersistentFolder() / "preferences.json");
    const std::string written{std::istreambuf_iterator<char>(stored), {}};
    // Both spellings are accepted, so the check does not depend on how the file is laid out.
    EXPECT_TRUE(ContainsText(written, "\"QZGameSettings_Music\":0") ||
                ContainsText(written, "\"QZGameSettings_Music\": 0"))
        << written;
    // Sounds go back on while music stays off. The next run then has to restore two different
    // values, which a common default could not imitate.
    TapRow("Sounds");

    Start();
    EXPECT_TRUE(GameHears(Setting::SFX));
    EXPECT_FALSE(GameHears(Setting::Music));
    EXPECT_FALSE(QZGameSettings::Instance().MusicEnabled());
    openEntry();
    Step();
    const Ref<QZGameSettingsToggleButton> music =
        Overlay()->Self()->FindChild("Card/Music")->Get<QZGameSettingsToggleButton>();
    EXPECT_FALSE(music->IsToggledOn());
}

TEST_F(GameSettings, ASettingSilencedForAWhileComesBackAsTheParentLeftIt) {
    for (const int stored : {1, 0}) {
        // Stored before Start, so that the settings come up with this value.
        Preferences::SetInt("QZGameSettings_SFX", stored);
        Start();
        Hub::GetEvent<OnGameSettingShouldDisable>().Publish(Setting::SFX);
        EXPECT_FALSE(GameHears(Setting::SFX));
        // Enabling only lifts the silence. With 0 stored the sound stays off, and neither event
        // may write to the preference.
        Hub::GetEvent<OnGameSettingShouldEnable>().Publish(Setting::SFX);
        EXPECT_EQ(GameHears(Setting::SFX), stored == 1);
        EXPECT_EQ(Preferences::GetInt("QZGameSettings_SFX"), stored);
    }
    // Anything but 1 is off.
    Preferences::SetInt("QZGameSettings_Music", 7);
    Start();
    EXPECT_FALSE(GameHears(Setting::Music));
}

TEST_F(GameSettings, TheScreenIsSharedWithTheOtherModules) {
    Start();
    openEntry();
    Step();
    EXPECT_EQ(screens, "QZGameSettings:true ");
    QZGameSettings& module = QZGameSettings::Instance();
    EXPECT_TRUE(module.IsModuleOnScreen() && QZBase::IsOnScreen());

    // Moving to the background hides the screen but keeps the module's claim to it, so it can be
    // brought back. Closing with the back key gives that claim up, and a later move to the
    // background is refused.
    EXPECT_TRUE(module.TryMoveModuleToBackground());
    EXPECT_TRUE(module.IsModuleInTheBackground());
    EXPECT_FALSE(IsShown());
    EXPECT_TRUE(module.TryMoveModuleToScreen());
    EXPECT_TRUE(IsShown());

    PressBackKey();
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(module.IsModuleInTheBackground());
    EXPECT_FALSE(module.TryMoveModuleToBackground());
    PressBackKey();
    // The four reports come from opening, hiding, returning and the first back key. The refused
    // move and the second back key add none.
    EXPECT_EQ(screens, "QZGameSettings:true QZGameSettings:false QZGameSettings:true QZGameSettings:false ");
}

TEST_F(GameSettings, TheGamesOwnEntriesAnswerAndReportMistakes) {
    Start();
    QZGameSettings& module = QZGameSettings::Instance();
    std::string story;
    module.OnCustomButtonTapped.Add(this, [&](const std::string& id) { story += id + " "; });
    module.OnCustomSettingToggled.Add(this,
                                      [&](const std::string& id, bool on) { story += fmt::format("{}:{} ", id, on); });
    module.OnCustomMultiOptionToggleToggled.Add(
        this, [&](const std::string& id, int index) { story += fmt::format("{}:{} ", id, index); });

    // Three options have the indices 0 to 2, so a default of 3 is reported. The row is added all
    // the same, as the later calls on Eye show.
    ExpectError("Default setting index is out of bounds!");
    module.AddCustomMultiOptionSettingToggle({"Eye", "Eye Protection", "", {"45", "15", "None"}, 3});
    module.AddCustomSettingButton("ResetProgress", "Reset Progress", "");
    module.AddCustomToggleableSettingButton("Vegetarian", "Vegetarian", false, "gate#star");
    // Each action stands beside the error it must raise. Ids are shared by all kinds of entries,
    // which is why a multi-option row may not take the id of the plain button ResetProgress.
    const std::pair<std::function<void()>, std::string> mistakes[]{
        {[&] { module.AddCustomToggleableSettingButton("Vegetarian", "Again", true, ""); },
         "A custom toggle button with the id: Vegetarian already exists."},
        {[&] {
             module.AddCustomMultiOptionSettingToggle({"ResetProgress", "Row", "", {"a"}, 0});
         },
         "A custom multi-option toggle with the id: ResetProgress already exists."},
        {[&] {
             module.AddCustomMultiOptionSettingToggle({"Empty", "Row", "", {}, 0});
         },
         "A custom multi-option toggle doesn't have any data!"},
        {[&] { module.SetCustomToggleButtonState("Eye", true); }, "Button with the id: Eye is not a toggle button."},
        {[&] { module.SetCustomMultiOptionToggleState("Nothing", 0); },
         "No custom multi-option toggle with the id: Nothing found."},
        {[&] { module.SetCustomMultiOptionToggleState("Eye", 3); }, "Current setting index is out of bounds!"},
        {[&] { module.AddCustomSettingButton("Ghost", "Ghost", "nowhere#ghost"); },
         "Path (nowhere#ghost) doesn't have any asset"}};
    for (const auto& [mistake, message] : mistakes) {
        // The error has to be announced before the action that raises it.
        ExpectError(message);
        mistake();
    }
    openEntry();
    Step();
    // Sounds and Music, then Eye, ResetProgress, Vegetarian and Ghost. A missing picture is
    // reported but does not cost Ghost its row, while the other mistakes add nothing.
    EXPECT_EQ(Object::FindAll<QZGameSettingsButton>().size(), 2u + 4u);

    // "15" is the second option, so index 1 is reported.
    TapLabel("15");
    TapRow("Reset Progress");
    // The row lies further down the list and must be in view before it can be tapped.
    ScrollToTheEnd();
    TapRow("Vegetarian");
    EXPECT_EQ(story, "Eye:1 ResetProgress Vegetarian:true ");
    // Set from outside, quietly.
    module.SetCustomToggleButtonState("Vegetarian", false);
    module.SetCustomMultiOptionToggleState("Eye", 2);
    EXPECT_EQ(story, "Eye:1 ResetProgress Vegetarian:true ");
    // Hearing true again proves that the quiet change to false took hold; otherwise this tap would
    // have switched from true to false.
    TapRow("Vegetarian");
    EXPECT_EQ(story, "Eye:1 ResetProgress Vegetarian:true Vegetarian:true ");
}

TEST_F(GameSettings, TheOverlayIsBuiltAnewWhenTheCenterComesBack) {
    Start();
    QZGameSettings& module = QZGameSettings::Instance();
    module.AddCustomSettingButton("ResetProgress", "Reset Progress", "");
    openEntry();
    Step();
    TapRow("Music");
    PressBackKey();

    QZMyCenter::Instance().UnloadMyCenter();
    Step();
    EXPECT_FALSE(Overlay());
    // The subscription made in Start still listens and replaces openEntry with the callback of the
    // new launch.
    QZMyCenter::Instance().Launch();
    openEntry();
    Step();
    // Entries added by the game go with the old overlay and are not put back, while the music
    // switch shows its stored state.
    EXPECT_FALSE(Shows("Reset Progress"));
    EXPECT_FALSE(Overlay()->Self()->FindChild("Card/Music")->Get<QZGameSettingsToggleButton>()->IsToggledOn());
}

TEST_F(GameSettings, TheListOpensAtItsTop) {
    Start();
    // Eight more rows make the list longer than its view, so there is something to scroll.
    for (int entry = 0; entry < 8; ++entry)
        QZGameSettings::Instance().AddCustomSettingButton(fmt::format("E{}", entry), fmt::format("Entry {}", entry),
                                                          "");
    openEntry();
    Step(2);
    const Ref<UIScrollArea> list = Overlay()->GetInChildren<UIScrollArea>();
    // Normalized height runs from 0 at the bottom to 1 at the top. The same list is looked at
    // after closing and opening again, so it must be moved back to the top on each opening.
    list->SetNormalizedPosition({0, 0});
    PressBackKey();
    openEntry();
    Step();
    EXPECT_NEAR(list->NormalizedPosition().y, 1, 1e-3f);
}

} // namespace
