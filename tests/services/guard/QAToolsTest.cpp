/*
 * Exercises two tools for testers: an automatic player with its control panel, and an on-screen
 * log strip with a frame rate display. The first group enters a real location, where the panel
 * owns the tester and passes its settings on to it. Starting the tester collects the items and
 * areas that take part, after which it drags them with simulated fingers frame by frame. The
 * second group needs only the engine and feeds log entries straight into the strip.
 */
#include "common/input/QZInput.h"
#include "content/characters/Animal.h"
#include "core/areas/character/ActionAreaWear.h"
#include "engine/device/Device.h"
#include "engine/services/Files.h"
#include "services/guard/qa/QATest.h"
#include "services/guard/qa/QATestUIController.h"
#include "services/guard/qa/QZKestovaDebugConsole.h"
#include "support/LocationTest.h"

#include <filesystem>

namespace {

using Target = QATest::TestTarget;
using State = QATestUIController::QAUIState;

class QATools : public LocationTest {
protected:
    // Call this first in a test: panel and tester are empty until a location has been entered. The
    // tester is taken from the panel, so changes made through either are seen by both.
    void Play(const std::string& location = "House1") {
        Enter(location);
        panel = QATestUIController::Instance();
        tester = panel->Tester();
    }
    /// Where every item is held, by its id.
    static std::map<std::string, std::string> Holders() {
        // Items are keyed by their unique id, so two snapshots can be compared whole. A single
        // item in other hands makes the maps differ.
        std::map<std::string, std::string> holders;
        for (const Ref<ItemDraggable>& item : Items()) holders[item->UniqueDataID()] = HolderOf(item);
        return holders;
    }

    Ref<QATestUIController> panel;
    Ref<QATest> tester;
};

TEST_F(QATools, TheTesterPlaysThroughRealTouchesWithFingersOfItsOwn) {
    Play();
    // A finger that is down already keeps its id to itself.
    SimulatedFinger someoneElse(-2);
    // The foreign finger is pressed before the test starts and fed again after each frame, so it
    // stays down for the whole run and its id remains taken.
    someoneElse.Update(true, {20, 20});
    const auto before = Holders();
    tester->SetMultiTouch(3);
    tester->SetDragSpeed(15);
    tester->StartTest();
    // The first drag begins about one second after the start: at 0.98 s there is none, at 1.03 s
    // there is one. Although three fingers are allowed, they do not all set off together.
    Run(0.98f);
    EXPECT_TRUE(tester->CurrentDrags().empty());
    Run(0.05f);
    EXPECT_EQ(tester->CurrentDrags().size(), 1u);
    for (int frame = 0; frame < 40 * Time::FramesPerSecond; ++frame) {
        Step();
        // A set drops duplicates, so a repeated id makes it smaller than the list. Two touches
        // that both carried -2 would give one id against two touches. The check runs in each of
        // the frames that make up 40 seconds.
        std::set<int> ids;
        for (const Ref<QZTouch>& touch : QZInput::Touches()) ids.insert(touch->fingerId);
        ASSERT_EQ(ids.size(), QZInput::Touches().size()) << "a finger repeats a live id in frame " << frame;
        someoneElse.Update(true, {20, 20});
    }
    EXPECT_NE(Holders(), before) << "nothing was moved";
    EXPECT_FALSE(tester->SceneAreas().empty());

    // Losing the focus makes the game save, and that ends the test within a frame. The foreign
    // finger is lifted by hand afterwards, so any touch left after three seconds would belong to
    // the tester.
    engine->SetFocus(false);
    Step();
    EXPECT_FALSE(tester->IsRunning()) << "a save stops the test";
    someoneElse.Update(false, {20, 20});
    engine->SetFocus(true);
    Run(3);
    EXPECT_TRUE(QZInput::Touches().empty());
}

TEST_F(QATools, TheTargetChoosesWhatTakesPart) {
    Play();
    // Starting collects the items and areas for the current target, and the lists can still be
    // read after stopping. The immediate stop keeps the tester from moving anything between two
    // counts. Both filters are set on each call, so none carries over from the one before.
    const auto count = [&](Target target, bool filter = false) {
        tester->SetTestTarget(target);
        tester->SetFilterItems(filter);
        tester->SetFilterAreas(filter);
        tester->StartTest();
        tester->StopTest();
        return std::pair(tester->SceneItems().size(), tester->SceneAreas().size());
    };
    const auto all = count(Target::Random);
    // The Animal target narrows no items compared with Random, and Custom without filters takes in
    // the same numbers as Random. It is the filters that make a custom test smaller.
    EXPECT_EQ(count(Target::Animal).first, all.first);
    EXPECT_EQ(count(Target::Custom), all);
    tester->SetTargetAreaTypes({&TypeOf<ActionAreaWear>()});
    tester->SetTargetItemTypes({&TypeOf<Animal>()});
    const auto custom = count(Target::Custom, true);
    // The preset for clothes must choose the same number of areas as the custom filter on
    // ActionAreaWear did, and each of them must be of that class.
    count(Target::Clothes);
    for (const Ref<ActionArea>& area : tester->SceneAreas()) EXPECT_TRUE(area.Cast<ActionAreaWear>());
    EXPECT_EQ(custom.second, tester->SceneAreas().size());
    EXPECT_LT(custom.first, all.first);
    EXPECT_GT(custom.first, 0u);
}

TEST_F(QATools, AnErrorLeavesAScreenshotAndTheLinesBeforeIt) {
    Play();
    // A start followed at once by a stop is enough: errors logged afterwards are still recorded
    // for this session.
    tester->StartTest();
    tester->StopTest();
    for (int i = 1; i <= 9; ++i) Log::Info("line {}", i);
    ExpectError("it broke");
    Log::Error("it broke");
    Step(2);
    const std::filesystem::path logs = QATest::LogsFolder() / tester->SessionDatePath();
    std::vector<std::filesystem::path> folders;
    // Every entry of the session folder is gathered, files included. Exactly one is expected, so
    // the session log cannot have been written yet at this point.
    for (const auto& entry : std::filesystem::directory_iterator(logs)) folders.push_back(entry.path());
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(folders[0].filename().string().starts_with("Error0(")) << folders[0];
    EXPECT_EQ(Files::Read(folders[0] / "Log.txt"),
              "line 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\n\nit broke\n");
    EXPECT_TRUE(Files::Exists(folders[0] / "Screenshot.png"));

    // Switching the panel off is what writes the session log, so it has to happen before the file
    // is read.
    panel->Self()->SetActive(false);
    const std::string session = Files::Read(logs / "SessionLog.txt").value_or("");
    EXPECT_TRUE(ContainsText(session, "line 9\n------")) << session;
    EXPECT_TRUE(ContainsText(session, "- ERROR (detailed info path : QALogs/")) << session;
}

TEST_F(QATools, ThePanelListsEveryItemAndAreaClass) {
    Play();
    // A class's family includes the class itself, which is taken out because the panel offers the
    // derived item classes and not their common base.
    auto items = TypeOf<ItemDraggable>().Family();
    std::erase(items, &TypeOf<ItemDraggable>());
    EXPECT_EQ(panel->ItemTypes(), items);
    // An entry that is not ticked starts with two spaces, and the whole entry has to match. That
    // is how ActionAreaAttach can be absent while ActionAreaAttachSlot is listed.
    const auto lists = [](const std::vector<std::string>& options, std::string_view name) {
        return Contains(options, "  " + std::string(name));
    };
    // From every layer that has items and areas: the core, the cast and the locations.
    for (const char* name : {"ItemConsumable", "Animal", "ItemHat", "ItemCar", "WateringCan"})
        EXPECT_TRUE(lists(panel->TargetItemsOptions(), name)) << name;
    for (const char* name : {"ActionAreaAttachSlot", "AnimalDockArea", "ActionAreaSink"})
        EXPECT_TRUE(lists(panel->TargetAreasOptions(), name)) << name;
    EXPECT_EQ(panel->TargetItemsOptions()[0], "Target Item Types");
    EXPECT_FALSE(lists(panel->TargetAreasOptions(), "ActionAreaAttach"));
}

TEST_F(QATools, TickingAClassTwiceTakesItBackAndOnlySomeChangesNeedARestart) {
    Play();
    auto& controls = panel->GetControls();
    // Entry 0 of the menu is its heading, so the last entry stands for the last area class, not
    // for one past it.
    const int last = int(panel->TargetAreasOptions().size()) - 1;
    controls.targetAreasMenu = last;
    panel->OnTargetAreaSelected();
    EXPECT_TRUE(panel->TargetAreasOptions()[last].starts_with("V ")) << panel->TargetAreasOptions()[last];
    // The menu jumps back to its heading after each choice. Without that, choosing the same entry
    // again would not be a change of selection, so the test sets the index anew before the second
    // call.
    EXPECT_EQ(controls.targetAreasMenu, 0);
    EXPECT_EQ(tester->TargetAreaTypes(), std::vector{panel->AreaTypes().back()});
    controls.targetAreasMenu = last;
    panel->OnTargetAreaSelected();
    EXPECT_TRUE(panel->TargetAreasOptions()[last].starts_with("  "));
    EXPECT_TRUE(tester->TargetAreaTypes().empty());

    panel->ToggleQATest();
    EXPECT_EQ(panel->StatusText(), "QA Test (Status : Running)");
    EXPECT_EQ(panel->ToggleText(), "Stop QA test");
    // Drag speed takes effect while the test runs. Taps do not: changing them brings up the
    // refresh button, and refreshing restarts the test with the new choice and hides the button
    // again.
    controls.dragSpeedSlider = 4;
    panel->SetDragSpeed();
    EXPECT_FALSE(panel->IsRefreshButtonShown());
    EXPECT_EQ(panel->DragSpeedText(), "Drag speed : 4");
    controls.involveTapToggle = true;
    panel->ToggleTaps();
    EXPECT_TRUE(panel->IsRefreshButtonShown());
    panel->Refresh();
    EXPECT_TRUE(tester->IsRunning() && tester->InvolveTaps());
    EXPECT_FALSE(panel->IsRefreshButtonShown());
    controls.testTargetMenu = int(Target::Custom);
    panel->SetTestType();
    EXPECT_TRUE(panel->AreCustomSettingsShown());
    panel->ToggleQATest();
    EXPECT_EQ(panel->StatusText(), "QA Test (Status : Disabled)");
}

TEST_F(QATools, SpawningDropsFamiliesOnTheFloorInView) {
    Play();
    const size_t before = Items().size();
    panel->ToggleQAUI();
    panel->GoToSpawnMenu();
    EXPECT_EQ(panel->ToggleMenuText(), "Back");
    // The message is announced before the spawning that logs it. Spawning food leaves the spawn
    // menu open for more, whereas spawning the mall's items returns to the main menu with the
    // panel still shown.
    ExpectError("SceneRoot");
    panel->SpawnAllFood();
    Run(2);
    EXPECT_GT(Items().size(), before + 10);
    EXPECT_EQ(panel->CurrentUIState(), State::Spawn);

    // Every kind of the mall has its template now.
    panel->SpawnMallItems();
    EXPECT_EQ(panel->CurrentUIState(), State::Main);
    EXPECT_TRUE(panel->IsPanelShown());
    panel->LoadScene(20100);
    Step();
    // The mall is another app of the family, started at its title.
    EXPECT_EQ(Device::StartedSiblings(), std::vector<SiblingLaunch>({{"mall", ""}}));
}

using LogStrip = EngineTest;

TEST_F(LogStrip, RepeatsFoldIntoOneAndTheOldestGoFirst) {
    QZKestovaDebug::EnableDebugging();
    // Enabling twice must not create a second strip. One added by hand gives way as well: after a
    // frame its reference is empty and the first strip is still the instance.
    QZKestovaDebug::EnableDebugging();
    const Ref<QZKestovaDebugConsole> strip = QZKestovaDebugConsole::Instance();
    EXPECT_EQ(Object::FindAll<QZKestovaDebugConsole>().size(), 1u);
    const auto second = Object::Create("Another")->Add<QZKestovaDebugConsole>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(QZKestovaDebugConsole::Instance(), strip);

    strip->Clear();
    // Twelve equal errors are kept as twelve entries, and collapsing changes only what is listed
    // and counted on screen. That is why the count returns from 1 to 12 when collapse is switched
    // off.
    for (int i = 0; i < 12; ++i) strip->CaptureLog("boom", "", LogLevel::Error);
    strip->collapse = true;
    EXPECT_EQ(strip->ListedEntries().size(), 1u);
    EXPECT_EQ(strip->DrawCounts()[2], 1);
    strip->collapse = false;
    EXPECT_EQ(strip->DrawCounts()[2], 12);

    // Each line of the message gets a leading space and each line of the stack trace a leading
    // tab. Empty lines at the start and end of the trace are dropped.
    strip->CaptureLog("two\nlines", "\nat here\nat there\n", LogLevel::Warning);
    EXPECT_EQ(strip->Entries().back().logSpaced, " two\n lines");
    EXPECT_EQ(strip->Entries().back().stacktraceTabed, "\tat here\n\tat there");
    // A full load of new entries pushes out all the older ones. The counters must go down with
    // them, which is why the error count ends at 0 and the three counts add up to the limit.
    for (int i = 0; i < QZKestovaDebugConsole::maxEntries; ++i) strip->CaptureLog("more", "", LogLevel::Info);
    EXPECT_EQ(int(strip->Entries().size()), QZKestovaDebugConsole::maxEntries);
    EXPECT_EQ(strip->ErrorCount() + strip->WarningCount() + strip->MessageCount(), QZKestovaDebugConsole::maxEntries);
    EXPECT_EQ(strip->ErrorCount(), 0);

    QZKestovaDebug::DisableDebugging();
    Step();
    EXPECT_FALSE(QZKestovaDebug::IsDebugEnabled());
}

TEST_F(LogStrip, ItScalesWithTheScreen) {
    // The layout is worked out from the screen size alone, so it can be checked without a strip on
    // screen.
    const auto layout = QZKestovaDebugConsole::LayoutFor({640, 400});
    EXPECT_FLOAT_EQ(layout.strip.Size().y, 75);
    EXPECT_FLOAT_EQ(layout.strip.min.y, 5);
    EXPECT_EQ(layout.fontSize, 7);
}

TEST_F(LogStrip, TheFrameRateIsMeasuredEveryHalfSecond) {
    const auto fps = Object::Create("FPS")->Add<FramesPerSecond>();
    // Until the first half second is over there is no measurement, which the display shows as NaN
    // in yellow. Running 0.6 s passes one interval, and 60 frames a second turns it green.
    EXPECT_EQ(fps->Text(), "NaN");
    EXPECT_EQ(fps->TextColor(), (Color{1, 0.92f, 0.016f, 1}));
    Run(0.6f);
    EXPECT_EQ(fps->Text(), "60.00");
    EXPECT_EQ(fps->TextColor(), (Color{0, 1, 0, 1}));
}

} // namespace
