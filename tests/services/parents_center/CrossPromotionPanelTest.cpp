/*
 * Plays the two cross-promotion panels on simulated time and checks their state, scale, height and
 * icons between steps. The fixtures instantiate a panel from its template, subscribe to its
 * on-screen notices and then drive it through RefreshPanel, TryAnimateInPanel and
 * TryAnimateOutPanel. Data and the request to show may come in either order. The waits are tuned
 * to the animations' timing, so a change of a delay or duration there has to be carried over here.
 */
#include "engine/device/Device.h"
#include "engine/ui/UIControls.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/parents_center/cross_promotion/google/CP3GooglePanel.h"
#include "services/parents_center/cross_promotion/panel/CP3Panel.h"
#include "shell/framework/QZBase.h"
#include "support/InterfaceTest.h"

namespace {

using PanelState = CP3PanelAnimationController::PanelState;

// The ids run from com.test.0 upwards, and each entry carries a real 64 by 64 PNG, so a test can
// read the width of 64 back from the image that the panel decoded.
CP3Icons Icons(int count, std::string featureType = "New", std::string label = "New") {
    CP3Icons icons;
    for (int i = 0; i < count; ++i)
        icons.push_back({{.appBundleId = fmt::format("com.test.{}", i),
                          .featureType = featureType,
                          .featureLabelText = label,
                          .appStoreUrl = "https://store.test/app"},
                         Bitmap(64, 64).EncodePng()});
    return icons;
}

// Reading x alone is enough as long as an icon scales evenly in its directions.
float ScaleOf(const Ref<CP3PanelIcon>& icon) {
    return icon->Self()->LocalScale().x;
}

/// The panels as the module makes them, with the notices that they send.
class PanelTest : public InterfaceTest {
protected:
    PanelTest() {
        // A base constructor finishes before the members of the derived fixture are initialised,
        // so the framework exists and has had one frame before Make builds a panel.
        QZBase::Instance();
        Step();
    }
    template <class T> Ref<T> Make(std::string_view name) {
        const Ref<T> made = Template::Get(name).Instantiate<T>();
        made->Initialize();
        // Subscribed after Initialize, so a notice sent during initialisation would not be
        // recorded.
        made->OnPanelOnScreenStatusChanged.Add(this, [this](bool isOnScreen) { notices.push_back(isOnScreen); });
        return made;
    }
    void Tap(Ref<Object> object) { TapAt(object->Get<UIRect>()->ScreenRect().Center()); }
    static std::vector<float> IconScales(const Ref<CP3PanelBase>& panel) {
        std::vector<float> scales;
        for (const Ref<CP3PanelIcon>& icon : panel->ActivePanelIcons()) scales.push_back(ScaleOf(icon));
        return scales;
    }
    // True for a panel without icons as well, because all_of accepts an empty range. Check it only
    // after icons were handed over.
    static bool AreIconsInteractable(const Ref<CP3PanelBase>& panel) {
        return std::ranges::all_of(panel->ActivePanelIcons(), [](const auto& icon) { return icon->IsInteractable(); });
    }

    // Kept in the order of arrival: true when the panel takes the screen, false when it gives it
    // back.
    std::vector<bool> notices;
};

class StandardPanel : public PanelTest {
protected:
    // This hides the static helper of the same name in the base, so the qualified call is needed
    // to reach that one.
    std::vector<float> IconScales() const { return PanelTest::IconScales(panel); }
    bool AreIconsInteractable() const { return PanelTest::AreIconsInteractable(panel); }

    Ref<CP3Panel> panel = Make<CP3Panel>("CP3Panel");
};

TEST_F(StandardPanel, AskedBeforeItsIconsItGrowsWhenTheyComeAndPopsThemInOneByOne) {
    // With false the panel animates; with true it is at its end state when the call returns.
    panel->TryAnimateInPanel(false);
    EXPECT_EQ(panel->State(), PanelState::WaitingToShow);
    EXPECT_FALSE(panel->Self()->IsActiveSelf());

    // The earlier request is remembered, so the data alone starts the show.
    panel->RefreshPanel(Icons(3));
    ASSERT_EQ(panel->State(), PanelState::Showing);
    Run(0.15f);
    EXPECT_NEAR(panel->PanelTransform()->LocalScale().x, 0.5f, 0.1f);
    EXPECT_EQ(IconScales(), (std::vector<float>{0, 0, 0}));
    // Half a second in, the first icon is growing while the third has not begun, which proves the
    // stagger. Taps stay off until the last one is done.
    Run(0.35f);
    const std::vector<float> popping = IconScales();
    EXPECT_GT(popping[0], 0);
    EXPECT_EQ(popping[2], 0);
    EXPECT_FALSE(AreIconsInteractable());
    Run(0.6f);
    EXPECT_EQ(IconScales(), (std::vector<float>{1, 1, 1}));
    EXPECT_TRUE(AreIconsInteractable());
    EXPECT_EQ(panel->ActivePanelIcons()[0]->Get<UIImage>()->GetBitmap()->Width(), 64);
}

TEST_F(StandardPanel, AHideDuringTheScaleInStopsTheIconsAndUnloadsThem) {
    panel->RefreshPanel(Icons(3));
    panel->TryAnimateInPanel(false);
    // Long enough for the first icon to have started and short enough that the third has not; the
    // checks on before[0] and on the third scale depend on it.
    Run(0.45f);
    panel->TryAnimateOutPanel(false);
    // The state changes at once, while the object stays active until the scale-out has ended.
    EXPECT_EQ(panel->State(), PanelState::Hidden);
    const std::vector<float> before = IconScales();
    Run(0.3f);
    // Still zero after the hide, so the pop that was pending for the third icon has been
    // cancelled.
    EXPECT_EQ(IconScales()[2], 0);
    EXPECT_LT(panel->PanelTransform()->LocalScale().x, 0.9f);
    Run(0.2f);
    EXPECT_FALSE(panel->Self()->IsActiveSelf());
    for (const Ref<CP3PanelIcon>& icon : panel->ActivePanelIcons()) EXPECT_FALSE(icon->Get<UIImage>()->GetBitmap());
    EXPECT_GT(before[0], 0);
}

TEST_F(StandardPanel, NewIconsWhileItShowsStartItAgain) {
    panel->RefreshPanel(Icons(3));
    panel->TryAnimateInPanel(true);
    EXPECT_EQ(IconScales(), (std::vector<float>{1, 1, 1}));

    panel->RefreshPanel(Icons(2, "Update", "Update"));
    // The first show was instant, but the restart animates from nearly nothing.
    EXPECT_LT(panel->PanelTransform()->LocalScale().x, 0.1f);
    EXPECT_EQ(panel->ActivePanelIcons().size(), 2u);
    Run(1);
    EXPECT_EQ(IconScales(), (std::vector<float>{1, 1}));
    // Looks below the panel's transform too, since a correct active list alone would not reveal a
    // leftover third icon on display.
    EXPECT_EQ(Count(panel->PanelTransform()->GetAllInChildren<CP3PanelIcon>()), 2);

    panel->RefreshPanel({});
    EXPECT_EQ(panel->State(), PanelState::Hidden);
    EXPECT_FALSE(panel->HasData());
}

TEST_F(StandardPanel, ABadgeShowsItsLabelUnlessTheAppIsPlainOrAlwaysShown) {
    // A badge needs both a label and a fitting type: Sale fails for its empty label, AlwaysShow
    // and None fail although they have one.
    const std::tuple<const char*, const char*, bool> cases[]{{"New", "New", true},
                                                             {"Update", "Update", true},
                                                             {"Sale", "", false},
                                                             {"AlwaysShow", "Top", false},
                                                             {"None", "Top", false}};
    std::map<std::string, float> fontSizes;
    for (const auto& [featureType, label, hasBadge] : cases) {
        panel->RefreshPanel(Icons(1, featureType, label));
        panel->TryAnimateInPanel(true);
        const Ref<CP3PanelIcon> icon = panel->ActivePanelIcons()[0];
        EXPECT_EQ(icon->BadgeTransform()->IsActiveSelf(), hasBadge) << featureType << label;
        if (hasBadge) {
            EXPECT_EQ(icon->BadgeTransform()->GetInChildren<UIText>()->Text(), label);
            fontSizes[featureType] = icon->BadgeTransform()->GetInChildren<UIText>()->FontSize();
        }
        // Hidden at once, so the next case starts from a hidden panel.
        panel->TryAnimateOutPanel(true);
    }
    EXPECT_LT(fontSizes["Update"], fontSizes["New"]) << "the longer word has the smaller letters";
}

TEST_F(StandardPanel, ATapCoversTheGameUntilTheGateIsClosed) {
    panel->RefreshPanel(Icons(2));
    panel->TryAnimateInPanel(true);
    Step();
    Tap(panel->ActivePanelIcons()[1]->Self());
    Run(0.5f);
    EXPECT_TRUE(QZParentsLockManager::IsActiveAndVisible());
    EXPECT_EQ(notices, std::vector<bool>{true});
    // Closes the gate without an answer, so the panel gives the screen back and no address is
    // opened.
    QZParentsLockManager::ForceClose();
    Step();
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Device::OpenedAddresses().empty());
}

class GooglePanelSheet : public PanelTest {
protected:
    std::vector<float> IconScales() const { return PanelTest::IconScales(panel); }
    bool AreIconsInteractable() const { return PanelTest::AreIconsInteractable(panel); }
    Ref<CP3GoolePanelAnimatorController> Controller() const { return panel->Get<CP3GoolePanelAnimatorController>(); }
    // The sheet rests at -25 when put away and at 199 when only its tab shows.
    float Height() const { return Controller()->PanelRect()->AnchoredPosition().y; }
    Ref<Object> OpenButton() const { return Controller()->PanelRect()->Self()->FindChild("Tab"); }

    Ref<CP3GooglePanel> panel = Make<CP3GooglePanel>("CP3GooglePanel");
};

TEST_F(GooglePanelSheet, TheTabComesAfterTwoSecondsAndOpensItsIconsOnce) {
    panel->RefreshPanel(Icons(5));
    panel->TryAnimateInPanel(false);
    Run(1.9f);
    EXPECT_EQ(Height(), -25);
    Run(0.8f);
    EXPECT_NEAR(Height(), 199, 0.5f);

    Tap(OpenButton());
    EXPECT_TRUE(panel->IsIn<CP3GooglePanelShowIconsState>());
    // A second tap while the sheet is already opening must change nothing; the single notice below
    // confirms it.
    Tap(OpenButton());
    Run(1.1f);
    EXPECT_NEAR(Height(), Controller()->PanelShowIconPosition.y, 0.5f);
    EXPECT_TRUE(Controller()->Mask()->IsActiveSelf());
    EXPECT_TRUE(AreIconsInteractable());
    EXPECT_EQ(notices, (std::vector<bool>{true}));

    // Beside the sheet.
    TapAt(Controller()->Mask()->Get<UIRect>()->ScreenRect().min + Vec2(20));
    // The tap landed 20 units inside the mask's corner, clear of the sheet. Icons stop taking taps
    // immediately, before the slide down is over.
    EXPECT_TRUE(panel->IsIn<CP3GooglePanelCloseIconsState>());
    EXPECT_FALSE(AreIconsInteractable());
    Run(1.3f);
    EXPECT_NEAR(Height(), 199, 0.5f);
    // Round brackets make five zeros here; braces would make the two values 5 and 0.
    EXPECT_EQ(IconScales(), std::vector<float>(5, 0));
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
}

TEST_F(GooglePanelSheet, AHideDuringTheWaitNeverSlidesTheTabIn) {
    panel->RefreshPanel(Icons(2));
    panel->TryAnimateInPanel(false);
    Run(1);
    panel->TryAnimateOutPanel(false);
    // Tracking the maximum over the frames catches a tab that slides in and out again, which a
    // look at the final height would miss.
    float highest = Height();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        highest = std::max(highest, Height());
    }
    EXPECT_EQ(highest, -25);
    EXPECT_TRUE(panel->IsIn<CP3GooglePanelClosePanelState>());
}

TEST_F(GooglePanelSheet, NewIconsPutTheTabAwayAndBringItBack) {
    panel->RefreshPanel(Icons(2));
    panel->TryAnimateInPanel(true);
    EXPECT_EQ(Height(), 199);

    panel->RefreshPanel(Icons(4));
    EXPECT_EQ(Height(), -25);
    EXPECT_TRUE(panel->IsIn<CP3GooglePanelShowPanelState>());
    // Covers the two seconds of waiting and the slide, like the 1.9 and 0.8 seconds of the first
    // sheet test.
    Run(2.7f);
    EXPECT_NEAR(Height(), 199, 0.5f);
    EXPECT_EQ(panel->ActivePanelIcons().size(), 4u);

    panel->RefreshPanel({});
    EXPECT_EQ(Height(), -25);
    EXPECT_FALSE(panel->CanShow());
}

} // namespace
