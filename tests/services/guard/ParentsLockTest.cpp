/*
 * Plays the parents' gate in its three kinds, the year of birth, the slider and the sum, and
 * checks who gets through and how often the gate answers. Open shows a gate through the manager,
 * waits until it takes input and collects its answers in outcomes, which Outcome reads and
 * empties. The country and the received JSON decide which kind appears, so they have to be set
 * before a gate is opened. The last tests read single sums and the file of sums, and show a gate
 * that has no sum at all.
 */
#include "common/events/FrameworkEvents.h"
#include "engine/drawing/Screen.h"
#include "engine/ui/UIControls.h"
#include "services/guard/gate/QZParentsLockChinaEasy.h"
#include "services/guard/gate/QZParentsLockChinaHard.h"
#include "services/guard/gate/QZParentsLockController.h"
#include "services/guard/gate/QZParentsLockYearOfBirthParentsLock.h"
#include "shell/framework/QZBase.h"
#include "shell/localisation/QZBaseSFXPlayer.h"
#include "support/InterfaceTest.h"

namespace {

using Manager = QZParentsLockManager;

class ParentsLock : public InterfaceTest {
protected:
    ParentsLock() {
        // The framework has to exist before the derived fixtures set the country and publish their
        // data in their own constructors, which run after this one.
        QZBase::Instance();
        Step();
    }

    /// Shows the gate and notes its outcomes.
    void Open(std::string accessPoint = {}) {
        Manager::Show(
            Manager::StatusCallback{this, [this](const QZParentsLockStatus& status) { outcomes.push_back(status); }},
            std::move(accessPoint));
        // Half a second covers the opening, during which keys are ignored.
        Run(0.5f);
    }
    static void PlaceIn(QZBaseCountryCode country) {
        QZBase::Instance()->RuntimeCoreData().gameInformationData.countryCode = country;
    }
    static void Receive(std::string_view json) {
        QZBaseEventAggregator::GetEvent<OnParentsLockDataEvent>().Publish(std::string(json));
    }
    template <class Kind> static Ref<Kind> Shown() { return Object::FindFirst<Kind>(); }

    // A key that is not on the gate fails the test, so a wrong layout is not taken for a wrong
    // answer.
    void TapKey(int number) {
        for (const Ref<QZParentsLockKey>& key : Object::FindAll<QZParentsLockKey>())
            if (key->Number() == number) return TapAt(key->GetInParents<UIRect>()->ScreenRect().Center());
        Fail("no key {}", number);
    }
    // Taps the digits from left to right and also serves for parts of a year: 19 taps 1 and 9.
    void TypeYear(int year) {
        for (const char digit : std::to_string(year)) TapKey(digit - '0');
    }
    void TapClose() {
        const Ref<Object> button = Object::FindAll<QZParentsLockBase>().back()->Self()->FindChild("Card/CloseButton");
        TapAt(button->Get<UIRect>()->ScreenRect().Center());
    }
    /// Whether the gate answered exactly once since the last look, and with what.
    std::optional<bool> Outcome() {
        // None or several answers give nullopt and stay in the list. Comparing the result with
        // true or false therefore checks the number of answers as well.
        if (outcomes.size() != 1) return std::nullopt;
        const bool passed = outcomes[0].IsPassed;
        outcomes.clear();
        return passed;
    }

    std::vector<QZParentsLockStatus> outcomes;
};

TEST_F(ParentsLock, AYearOfBirthPassesForTheAgeOfAParentOnly) {
    // The run's clock stands in 2026.
    const std::pair<int, bool> years[]{{2008, true}, {2009, false}, {1926, true}, {1925, false}, {2027, false}};
    for (const auto& [year, passes] : years) {
        Open("title");
        ASSERT_TRUE(Shows("Please type the year you were born.")) << year;
        TypeYear(year);
        // A wrong year needs longer, because the shake must be over before the close button can be
        // used.
        Run(passes ? 0.5f : 1.3f);
        if (passes) {
            EXPECT_EQ(Outcome(), true) << year;
            EXPECT_FALSE(Manager::IsActiveAndVisible());
        } else {
            // One wrong year gives no answer yet; the gate stays open until it is closed, and that
            // counts as not passed.
            EXPECT_TRUE(outcomes.empty()) << year;
            TapClose();
            EXPECT_EQ(Outcome(), false) << year;
        }
        Step();
    }
}

TEST_F(ParentsLock, TheFifthWrongYearShutsTheGateAfterItsShake) {
    Open("store");
    for (int wrong = 0; wrong < 5; ++wrong) {
        // 2020 makes a child of six. If the 1 tapped during the shake were kept, the next entry
        // would read 1202 and the digits would be out of step from then on.
        TypeYear(2020);
        // Keys pressed while it shakes count for nothing.
        TapKey(1);
        Run(1.2f);
    }
    EXPECT_TRUE(outcomes.empty());
    // The fifth shake runs to its end first, and only then does the gate close and answer.
    Run(0.5f);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].AccessPoint, "store");
    EXPECT_EQ(outcomes[0].ParentLockType, "QZParentsLock_Global");
    EXPECT_FALSE(outcomes[0].IsPassed);
    outcomes.clear();
    Step();
    EXPECT_FALSE(Manager::IsActiveAndVisible());

    Open();
    // Wrong years are counted for each gate anew, so four more still leave room for a right one.
    for (int wrong = 0; wrong < 4; ++wrong) {
        TypeYear(2020);
        Run(1.2f);
    }
    TypeYear(1980);
    Run(0.5f);
    EXPECT_EQ(Outcome(), true);
}

TEST_F(ParentsLock, TheBackKeyTakesADigitAndThenTheGate) {
    Open();
    TypeYear(19);
    PressBackKey();
    // The back key took the 9, so 1 and 980 together make 1980.
    TypeYear(980);
    Run(0.5f);
    EXPECT_EQ(Outcome(), true);

    Open();
    TapKey(1);
    PressBackKey();
    EXPECT_TRUE(outcomes.empty());
    // With no digit left, the same key closes the gate.
    PressBackKey();
    EXPECT_EQ(Outcome(), false);
}

TEST_F(ParentsLock, AGateAnswersOnceWhateverComesAfterItsAnswer) {
    Open();
    TypeYear(1980);
    // The right year has already settled the answer, and none of these three ways to close may
    // change it or add another while the gate goes away.
    TapClose();
    PressBackKey();
    Manager::ForceClose();
    Run(0.5f);
    EXPECT_EQ(Outcome(), true);
    Run(1);
    EXPECT_TRUE(outcomes.empty());

    // During the opening nothing answers.
    Manager::Show(
        Manager::StatusCallback{this, [this](const QZParentsLockStatus& status) { outcomes.push_back(status); }});
    // A single frame leaves the gate in the middle of its opening, which is why Open with its wait
    // is not used here.
    Step();
    PressBackKey();
    TapKey(1);
    Run(0.5f);
    EXPECT_TRUE(outcomes.empty());
    Manager::ForceClose();
    // The second call finds the gate already answered and must add nothing.
    Manager::ForceClose();
    EXPECT_EQ(Outcome(), false);
}

TEST_F(ParentsLock, TheSecondOfTwoGatesStillCountsAsShownWhenTheFirstGoes) {
    int opened = 0, destroyed = 0;
    Manager::OnParentsLockOpen().Add(this, [&] { ++opened; });
    Manager::OnParentsLockDestroy().Add(this, [&] { ++destroyed; });
    Open("first");
    Open("second");
    EXPECT_EQ(opened, 2);
    // The gate shown last is the one that closes. The first stays, so the manager has to go on
    // reporting a visible gate until that one is gone too.
    Manager::ForceClose();
    Step();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].AccessPoint, "second");
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(Manager::IsActiveAndVisible());
    Manager::ForceClose();
    Step();
    EXPECT_EQ(outcomes.at(1).AccessPoint, "first");
    EXPECT_FALSE(Manager::IsActiveAndVisible());
}

TEST_F(ParentsLock, TheKillSwitchLetsThroughAtOnceUnlessTheGateIsForced) {
    QZBase::Instance()->RuntimeCoreData().baseInformationData.killParentsLock = true;
    Manager::Show(
        Manager::StatusCallback{this, [this](const QZParentsLockStatus& status) { outcomes.push_back(status); }},
        "center");
    // The answer arrives within Show itself, before any frame passes, and no gate is made.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].ParentLockType, "IsKilled");
    EXPECT_TRUE(outcomes[0].IsPassed);
    EXPECT_FALSE(Manager::IsActiveAndVisible());

    // Starts as true so that false can only have come from the gate.
    bool passed = true;
    Manager::ForceShow(Callback<bool>{this, [&](bool answer) { passed = answer; }});
    Step();
    EXPECT_TRUE(Manager::IsActiveAndVisible());
    // This press falls into the opening and does not count; the one after the wait closes the
    // gate.
    PressBackKey();
    Run(0.5f);
    PressBackKey();
    EXPECT_FALSE(passed);
}

TEST_F(ParentsLock, ChinaGetsTheSliderWhereTheBackendAsksAndTheSumElsewhere) {
    Open("center");
    // Without a country set, the gate asks for the year of birth.
    EXPECT_TRUE(Shown<QZParentsLockYearOfBirthParentsLock>());
    Manager::ForceClose();
    outcomes.clear();
    Step();

    PlaceIn(QZBaseCountryCode::CN);
    // Center is listed twice, and the later false does not undo the slider. News says nothing
    // about the easy mode and so gets the sum.
    Receive(R"({"cmsDataVersion": "7", "accessPointConfigs": [{"accessPoint": "center", "easyModeEnabled": true},
                {"accessPoint": "center", "easyModeEnabled": false}, {"accessPoint": "news"}], "other": 1})");
    EXPECT_EQ(QZBase::Instance()->RuntimeCoreData().parentsLockInformationData.cmsDataVersion, "7");
    EXPECT_EQ(QZBase::Instance()->RuntimeCoreData().parentsLockInformationData.apiVersion, "1");
    // An empty section and one that is no JSON keep what came before.
    Receive("  ");
    Receive("{nope");
    // Access points are compared with their case, so "Center" is unknown and gets the sum, as does
    // an empty one.
    for (const auto& [accessPoint, kind] : {std::pair{"center", "QZParentsLock_CN_Easy"},
                                            {"Center", "QZParentsLock_CN_Hard"},
                                            {"news", "QZParentsLock_CN_Hard"},
                                            {"", "QZParentsLock_CN_Hard"}}) {
        Open(accessPoint);
        Manager::ForceClose();
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].ParentLockType, kind) << accessPoint;
        outcomes.clear();
        Step();
    }
}

TEST_F(ParentsLock, ATallOrSquareScreenGetsTheTallGate) {
    // Equal width and height do not count as wide, so the square screen gets the portrait variant.
    for (const auto& [size, variant] : {std::pair{Vec2(1920, 1080), "Landscape"}, {Vec2(1080, 1080), "Portrait"}}) {
        Screen::SetSize(size);
        Open();
        EXPECT_EQ(Shown<QZParentsLockBase>()->Self()->Name(), variant);
        Manager::ForceClose();
        Step();
    }
}

// The slider

class SliderGate : public ParentsLock {
protected:
    SliderGate() {
        PlaceIn(QZBaseCountryCode::CN);
        Receive(R"({"accessPointConfigs": [{"accessPoint": "easy", "easyModeEnabled": true}]})");
    }
    Ref<QZParentsLockChinaEasy> OpenSlider() {
        Open("easy");
        return Shown<QZParentsLockChinaEasy>();
    }
    /// Drags the handle to that share of the track and lets go.
    void Slide(float share) {
        // Both rectangles are taken before the touch, so the path stays fixed while the handle
        // moves. The aim lies 4 beyond the share: on a track from 100 to 500 with the handle at
        // 100, a share of 0.5 leads to 304 in steps of 20.4.
        const Ref<UISlider> slider = Object::FindFirst<UISlider>();
        const Rect track = slider->GetInChildren<UIRect>()->ScreenRect();
        const Rect handle = Object::Find("Track/Handle")->Get<UIRect>()->ScreenRect();
        Input::FeedTouchDown(0, handle.Center());
        Step();
        for (int step = 1; step <= 10; ++step) {
            Input::FeedTouchMove(0, {Lerp(handle.Center().x, Lerp(track.min.x, track.max.x, share) + 4, step / 10.f),
                                     handle.Center().y});
            Step();
        }
        Input::FeedTouchUp(0);
        Step();
    }
};

TEST_F(SliderGate, AReleaseAtTheEndPassesAndOneShortOfItSlidesBack) {
    Ref<QZParentsLockChinaEasy> gate = OpenSlider();
    Slide(0.8f);
    EXPECT_EQ(gate->WrongTime(), 1u);
    EXPECT_TRUE(gate->IsSlidingBack());
    Run(0.2f);
    EXPECT_EQ(Object::FindFirst<UISlider>()->Value(), 0);
    // This release lies short of the middle, so the count stays at 1.
    Slide(0.3f);
    EXPECT_EQ(gate->WrongTime(), 1u);
    Run(0.6f);
    EXPECT_TRUE(gate->IsInteractable());
    Slide(1);
    Run(0.5f);
    EXPECT_EQ(Outcome(), true);
}

TEST_F(SliderGate, OnlyAReleaseAtTheRoundedThresholdPassesAndOnlyOnePastTheMiddleCounts) {
    // The value is rounded before it is compared with 95: 94.5 becomes 95 and passes, 94.4 becomes
    // 94 and does not. A failed release counts as a wrong try from 51 on, but not at 50.
    const std::tuple<float, bool, unsigned> releases[]{
        {95, true, 0}, {94.5f, true, 0}, {94.4f, false, 1}, {51, false, 1}, {50, false, 0}};
    for (const auto& [value, passes, counted] : releases) {
        const Ref<QZParentsLockChinaEasy> gate = OpenSlider();
        const Ref<UISlider> slider = Object::FindFirst<UISlider>();
        Input::FeedTouchDown(0, Object::Find("Track/Handle")->Get<UIRect>()->ScreenRect().Center());
        Step();
        // Set directly while the handle is held, because a drag would not land on such an exact
        // value. The release then judges it.
        slider->SetValue(value);
        Input::FeedTouchUp(0);
        Step();
        EXPECT_EQ(gate->WrongTime(), counted) << value;
        if (passes) {
            Run(0.5f);
            EXPECT_EQ(Outcome(), true) << value;
            // A gate that passed has closed, so there is no handle left to watch.
            continue;
        }
        // The back key waits for the handle to come home.
        PressBackKey();
        EXPECT_TRUE(outcomes.empty()) << value;
        Run(0.6f);
        EXPECT_EQ(slider->Value(), 0) << value;
        PressBackKey();
        EXPECT_EQ(Outcome(), false) << value;
        Step();
    }
}

TEST_F(SliderGate, APressWhileItOpensLeavesItToGrowAndClose) {
    OpenSlider();
    Manager::ForceClose();
    Step();
    outcomes.clear();

    Manager::Show(
        Manager::StatusCallback{this, [this](const QZParentsLockStatus& status) { outcomes.push_back(status); }},
        "easy");
    // Two frames in, the gate is still growing.
    Step(2);
    const Ref<QZParentsLockChinaEasy> gate = Shown<QZParentsLockChinaEasy>();
    gate->OnPointDown();
    Input::FeedTouchDown(0, Object::Find("Track/Handle")->Get<UIRect>()->ScreenRect().Center());
    Step();
    Input::FeedTouchUp(0);
    Run(0.5f);
    // A press must not stop the growth halfway: the gate has to reach full size, take input and
    // count no wrong try.
    EXPECT_VEC_NEAR(gate->GetInChildren<UIGroup>()->Self()->LocalScale(), Vec3(1));
    EXPECT_TRUE(gate->IsInteractable());
    EXPECT_EQ(gate->WrongTime(), 0u);
    TapClose();
    EXPECT_EQ(Outcome(), false);
}

TEST(ParentsLockAnalytics, WrongSlidesAreCountedInBuckets) {
    // The counts sit at or near the edges of the groups: 3 still belongs to the first, 9 to the
    // third, and everything from 10 on shares one label.
    const std::pair<unsigned, const char*> buckets[]{{0, "0"},   {1, "1-3"},  {3, "1-3"}, {5, "4-6"},
                                                     {9, "7-9"}, {10, "10+"}, {12, "10+"}};
    for (const auto& [count, label] : buckets) EXPECT_EQ(QZParentsLockAnalyticsCnEasy::FailedTimeLabel(count), label);
}

// The sum

class SumGate : public ParentsLock {
protected:
    SumGate() { PlaceIn(QZBaseCountryCode::CN); }
    int Answer() const { return Shown<QZParentsLockChinaHard>()->Formula()->GetResult(); }
    // Gives a key from 1 to 9 that differs from the answer, for answers of one digit: 4 becomes 5,
    // and 9 becomes 1.
    int WrongAnswer() const { return Answer() % 9 + 1; }
};

TEST_F(SumGate, TheThirdWrongAnswerShutsTheGate) {
    Open();
    for (int wrong = 0; wrong < 3; ++wrong) {
        // The answer is read anew in each round, because the sum may change after a wrong try.
        TapKey(WrongAnswer());
        Run(1.2f);
    }
    Run(0.5f);
    EXPECT_EQ(Outcome(), false);
    Step();

    Open();
    for (int wrong = 0; wrong < 2; ++wrong) {
        TapKey(WrongAnswer());
        Run(1.2f);
    }
    // Two wrong answers are still forgiven when the right one follows.
    TapKey(Answer());
    Run(0.5f);
    EXPECT_EQ(Outcome(), true);
}

TEST_F(SumGate, TheSumStaysAfterAWrongAnswerUnlessItShouldChange) {
    QZBase::Instance()->RuntimeCoreData().baseInformationData.autoChangeMathQuestion = false;
    Open();
    // The addresses are compared, so even another sum with the same result would be noticed. Two
    // rounds are enough, since a third wrong answer would close the gate.
    const auto* first = Shown<QZParentsLockChinaHard>()->Formula();
    for (int wrong = 0; wrong < 2; ++wrong) {
        TapKey(WrongAnswer());
        Run(1.2f);
        EXPECT_EQ(Shown<QZParentsLockChinaHard>()->Formula(), first);
    }
}

TEST_F(SumGate, ACallerMayGiveATitleAndSilenceTheHint) {
    // The settings belong to the access point and must be added before the gate is opened there.
    Manager::AddShowConfigByAccessPoint("quiet", {.DisableSound = true, .CustomTitle = "Open the shop"});
    Open("quiet");
    EXPECT_TRUE(Shows("Open the shop"));
    EXPECT_EQ(QZBaseParentalGuidance::CurrentSoundID(), QZBaseSFXPlayer::EmptySoundID);
    Manager::ForceClose();
    Step();

    EXPECT_TRUE(Manager::RemoveShowConfigByAccessPoint("quiet"));
    // Nothing is left to remove the second time, and the gate then falls back to its usual title
    // and spoken hint.
    EXPECT_FALSE(Manager::RemoveShowConfigByAccessPoint("quiet"));
    Open("quiet");
    EXPECT_FALSE(Shows("Open the shop"));
    EXPECT_NE(QZBaseParentalGuidance::CurrentSoundID(), QZBaseSFXPlayer::EmptySoundID);
}

TEST(ParentsLockFormulas, EachFieldIsOneSum) {
    // Spaces and signs are allowed, and division drops the fraction towards zero: 7÷-2 is -3.5 and
    // gives -3. Dividing by zero, a third number, a missing number, another operator and a product
    // beyond the range of int, such as 65536x65536, give no sum.
    const std::pair<std::string_view, std::optional<int>> fields[]{
        {"12÷4", 3},   {"3x4", 12}, {" 3 x 4 ", 12}, {"-8÷+2", -4}, {"7÷-2", -3},        {"7÷0", {}},
        {"3x4x5", {}}, {"x4", {}},  {"3+4", {}},     {"", {}},      {"65536x65536", {}}, {"ax4", {}}};
    for (const auto& [text, answer] : fields) {
        const auto formula = QZParentsLockFormulasReader::GetFormula(text);
        // A missing formula and one marked as invalid both count as no answer.
        EXPECT_EQ(formula && formula->IsValidFormula ? std::optional(formula->GetResult()) : std::nullopt, answer)
            << text;
    }
}

TEST(ParentsLockFormulas, TheFileIsReadUpToItsFirstEmptyLine) {
    std::vector<std::string> row;
    // Text after a closing quote is dropped, and a comma at the end of a line adds no field. A
    // doubled quote stands for one, and a quote left open ends with its line. The empty line ends
    // the reading, so 8÷2 is never reached.
    QZParentsLockFormulasReader::CsvFileReader reader("\"3x4\"dropped,5x6,\r\n\"a\"\"b\",,\"open\n\n8÷2\n");
    EXPECT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(row, (std::vector<std::string>{"3x4", "5x6"}));
    EXPECT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(row, (std::vector<std::string>{"a\"b", "", "open"}));
    EXPECT_FALSE(reader.ReadRow(row));
    // A failed read also clears the row, so no fields of the line before remain in it.
    EXPECT_TRUE(row.empty());
}

TEST_F(SumGate, AGateWithoutASumLetsNobodyThrough) {
    ExpectError("There is no list of sums at nowhere.csv");
    ExpectError("There is no sum to ask.");
    // The gate is built by hand, because only its landscape variant is pointed at a list that does
    // not exist.
    const Ref<QZParentsLockBase> gate =
        Make("{from: QZParentsLock_CN_Hard, children: {Landscape: {formulasPath: nowhere.csv}}}")
            ->Get<QZParentsLockOrientationSelector>()
            ->GetParentsLock();
    // Shown without the manager, so the test passes both callbacks itself. The second destroys the
    // gate's parent, and the gate goes with it.
    gate->Show({this, [this](const QZParentsLockStatus& status) { outcomes.push_back(status); }},
               {gate, [gate] { gate->Self()->Parent()->Destroy(); }}, {.ParentLockType = "QZParentsLock_CN_Hard"});
    Run(0.5f);
    EXPECT_TRUE(Shows("?"));
    // With no sum to compare with, each key counts as wrong, and the third closes the gate as it
    // does for an ordinary sum.
    for (int key = 1; key <= 3; ++key) {
        TapKey(key);
        Run(1.2f);
    }
    Run(0.5f);
    EXPECT_EQ(Outcome(), false);
}

} // namespace
