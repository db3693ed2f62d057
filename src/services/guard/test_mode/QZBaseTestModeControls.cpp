/*
 * Runs the testers' bar: it shows and hides the buttons, passes clicks and picks on as events, and
 * works out where the bar rests. A drag moves the content with the finger; on release the nearest
 * edge is chosen and the bar springs there. The resting pose is remembered apart from the present
 * one, so that the console can push the bar aside and later let it return. One pending animation
 * covers showing and hiding, and one tween the movement, and each is stopped before the next
 * begins.
 */
#include "services/guard/test_mode/QZBaseTestModeControls.h"

#include "services/guard/test_mode/QZBaseTestModeSelector.h"

namespace {

/// On a screen too short for the bar, the lower limit wins.
float Clamp(float value, float low, float high) {
    // With a screen 300 high and a bar 400 long, the limits are -100 and -200, and the result is
    // -100: the bar's lower end meets the bottom edge.
    return std::max(low, std::min(value, high));
}

} // namespace

void QZBaseTestModeControls::Describe(Type<QZBaseTestModeControls>& type) {
    type.Base<UIElement>()
        .Required("modeToggleSettings", &QZBaseTestModeControls::modeToggleSettings)
        .Required("modeToggle", &QZBaseTestModeControls::modeToggle)
        .Required("closeButton", &QZBaseTestModeControls::closeButton)
        .Required("tierSelector", &QZBaseTestModeControls::tierSelector)
        .Required("forcedRegionSelector", &QZBaseTestModeControls::forcedRegionSelector)
        .Required("contentTransform", &QZBaseTestModeControls::contentTransform)
        .Required("redBarTransform", &QZBaseTestModeControls::redBarTransform);
}

void QZBaseTestModeControls::Initialize() {
    modeToggle->OnClick.Bind(this, &QZBaseTestModeControls::HandleOnToggleClicked);
    modeToggle->ToggleButtonInstantly(false);
    modeToggle->Initialize();
    closeButton->OnClick.Bind(this, &QZBaseTestModeControls::HandleOnCloseClicked);
    closeButton->ToggleButtonInstantly(false);
    closeButton->Initialize();
    tierSelector->OnTierSelected.Bind(this, &QZBaseTestModeControls::HandleOnTierSelected);
    tierSelector->Initialize();
    forcedRegionSelector->OnForcedRegionSelected.Bind(this, &QZBaseTestModeControls::HandleOnForcedRegionSelected);
    forcedRegionSelector->Initialize();

    redBarTransform->Self()->SetActive(false);
    // Hides at once, without a routine. The selectors are initialised by now, which matters
    // because their options are hidden too.
    DisableControls(true);

    // Unlike MainButtons, this list holds the selectors' buttons as well, so the bar can be
    // dragged and faded by any of them.
    allButtons = tierSelector->Buttons();
    for (const Ref<QZBaseTestModeButton>& button : forcedRegionSelector->Buttons()) allButtons.push_back(button);
    allButtons.push_back(modeToggle);
    allButtons.push_back(closeButton);
    for (const Ref<QZBaseTestModeButton>& button : allButtons) {
        button->OnButtonBeginDrag.Bind(this, &QZBaseTestModeControls::HandleOnBeginDrag);
        button->OnButtonDrag.Bind(this, &QZBaseTestModeControls::HandleOnDrag);
        button->OnButtonEndDrag.Bind(this, &QZBaseTestModeControls::HandleOnEndDrag);
    }
    QZConsole::RegisterListener(this);
}

void QZBaseTestModeControls::OnDestroyed() {
    // Pairs with the registration in Initialize, so the console doesn't go on calling a destroyed
    // listener.
    QZConsole::UnregisterListener(this);
}

void QZBaseTestModeControls::EnableControls(bool forcedModeOn) {
    Self()->SetActive(true);
    redBarTransform->Self()->SetActive(forcedModeOn);
    MoveRedBar(QZConsole::IsVisible());
    // A hiding routine still under way would end by switching the object off, and so take away the
    // bar just shown.
    animation.Cancel();
    animation = StartRoutine(AnimateControls(true));
}

void QZBaseTestModeControls::DisableControls(bool immediately) {
    animation.Cancel();
    if (immediately) {
        tierSelector->HideOptionsInstantly();
        forcedRegionSelector->HideOptionsInstantly();
        for (const Ref<QZBaseTestModeButton>& button : MainButtons()) button->ToggleButtonInstantly(false);
        return Self()->SetActive(false);
    }
    animation = StartRoutine(AnimateControls(false));
}

void QZBaseTestModeControls::DisplayTestMode(const QZBaseTestModeData& data) {
    modeToggle->ApplyConfig(data.IsTestModeEnabled ? modeToggleSettings.EnabledButtonConfig()
                                                   : modeToggleSettings.DisabledButtonConfig());
    tierSelector->ShowSelectedTier(data.TestModeTierType);
    forcedRegionSelector->ShowSelectedForcedRegion(data.TestModeForcedRegion);
}

std::vector<Ref<QZBaseTestModeButton>> QZBaseTestModeControls::MainButtons() const {
    return {modeToggle, tierSelector->SelectorButton(), forcedRegionSelector->SelectorButton(), closeButton};
}

Routine QZBaseTestModeControls::AnimateControls(bool in) {
    if (in) {
        // With 0.6 seconds a button, the four start at 0, 0.3, 0.6 and 0.9, and the last is done
        // at 1.5.
        constexpr float d = ShowSeconds;
        modeToggle->AnimateButton(true, d);
        co_await Seconds{d / 2};
        tierSelector->AnimateSelector(true, d);
        co_await Seconds{d / 2};
        forcedRegionSelector->AnimateSelector(true, d);
        co_await Seconds{d / 2};
        closeButton->AnimateButton(true, d);
        co_await Seconds{d};
        co_return;
    }
    constexpr float d = HideSeconds;
    tierSelector->HideOptionsInstantly();
    forcedRegionSelector->HideOptionsInstantly();
    for (const Ref<QZBaseTestModeButton>& button : MainButtons()) button->AnimateButton(false, d);
    co_await Seconds{d};
    // Only after the wait, or the buttons would vanish before they had shrunk.
    Self()->SetActive(false);
}

bool QZBaseTestModeControls::IsClickRefused(Ref<QZBaseTestModeButton> button) const {
    // A press that became a drag is not a click, and a maximized console keeps its own touches.
    return QZConsole::IsVisibleAndMaximized() || button->IsDragged();
}

void QZBaseTestModeControls::HandleOnToggleClicked() {
    if (!IsClickRefused(modeToggle)) OnClickTestModeToggle.Raise();
}

void QZBaseTestModeControls::HandleOnCloseClicked() {
    if (!IsClickRefused(closeButton)) OnClickTestModeCloseButton.Raise();
}

void QZBaseTestModeControls::HandleOnTierSelected(QZBaseTestModeTierType tier) {
    OnTierSelected.Raise(tier);
}

void QZBaseTestModeControls::HandleOnForcedRegionSelected(QZBaseTestModeForcedRegion region) {
    OnForcedRegionSelected.Raise(region);
}

// Dragging the bar

Vec2 QZBaseTestModeControls::ControlsSize() const {
    return GetRect()->Size();
}

Vec2 QZBaseTestModeControls::ContentSize() const {
    return contentTransform->Size();
}

Vec2 QZBaseTestModeControls::InControls(Vec2 screenPoint) const {
    const Vec2 local = Self()->WorldToLocal(screenPoint);
    const Rect rect = GetRect()->LocalRect();
    // Moves the origin to the top middle. In a rect from (0, 0) to (400, 800), the local point
    // (300, 700) becomes (100, -100).
    return {local.x - (rect.min.x + rect.max.x) / 2, local.y - rect.max.y};
}

QZBaseTestModeControls::Pose QZBaseTestModeControls::ContentPose() const {
    return {contentTransform->AnchoredPosition(), contentTransform->Self()->LocalEuler().z};
}

void QZBaseTestModeControls::HandleOnBeginDrag(const PointerEvent& event) {
    if (QZConsole::IsVisibleAndMaximized()) return;
    for (const Ref<QZBaseTestModeButton>& button : allButtons) {
        button->ToggleAlpha(true);
        if (button->IsPressed()) button->SetDragged(true);
    }
    // A spring still running would pull against the finger.
    contentTween.Kill();
    // Keeps the bar from jumping to the finger. A finger at (100, -50) on a bar at (80, -20) gives
    // (20, -30); when it moves to (150, -90), the bar goes to (130, -60).
    dragPositionOffset = InControls(event.position) - contentTransform->AnchoredPosition();
}

void QZBaseTestModeControls::HandleOnDrag(const PointerEvent& event) {
    if (QZConsole::IsVisibleAndMaximized()) return;
    contentTransform->SetAnchoredPosition(InControls(event.position) - dragPositionOffset);
}

void QZBaseTestModeControls::HandleOnEndDrag(const PointerEvent&) {
    if (QZConsole::IsVisibleAndMaximized()) return;
    for (const Ref<QZBaseTestModeButton>& button : allButtons) {
        button->SetDragged(false);
        button->ToggleAlpha(false);
    }
    // This is the resting place as if there were no console; HandleOnConsoleToggled tests it and
    // returns to it.
    lastContentPose = SnapTarget(ContentPose());
    hasConsoleMovedContent = false;
    MoveContent(QZConsole::IsVisible() && IsCoveredByConsole(lastContentPose) ? BelowConsole(ContentPose())
                                                                              : lastContentPose);
}

QZBaseTestModeControls::Pose QZBaseTestModeControls::SnapTarget(Pose released) const {
    const Vec2 screen = ControlsSize();
    const Vec2 bar = ContentSize();
    const float xMax = screen.x / 2;
    const Vec2 p = released.position;
    const float dx = xMax - std::abs(p.x);
    const bool isOnSide = std::abs(released.rotation) > 45;
    // On its side the bar's length runs down the screen, so its half width and half length change
    // places.
    const float a = isOnSide ? bar.y / 2 : bar.x / 2;
    const float b = isOnSide ? std::abs(p.y) - bar.x / 2 : std::abs(p.y);
    // Compares the gap to the side with the gap to the top; a tie goes to the top. On a 1000 by
    // 600 screen, a level 400 by 60 bar at (250, -200) has gaps of 50 and 200 and goes right, to
    // (500, -200). At (0, -200) the gaps are 300 and 200, so it goes to the top.
    if (dx - a < b) {
        const bool isRight = p.x > 0;
        return {{isRight ? xMax : -xMax, Clamp(p.y, bar.x / 2 - screen.y, -bar.x / 2)}, isRight ? -90.f : 90.f};
    }
    return {{Clamp(p.x, -xMax + bar.x / 2, xMax - bar.x / 2), 0}, 0};
}

bool QZBaseTestModeControls::IsCoveredByConsole(Pose resting) const {
    if (std::abs(resting.rotation) < 45) return true;
    // On a screen 920 high the console reaches down 400. A bar 400 long on a side is covered while
    // its middle is less than 600 below the top.
    return std::abs(resting.position.y) < ControlsSize().y / ConsoleHeightFactor + ContentSize().x / 2;
}

QZBaseTestModeControls::Pose QZBaseTestModeControls::BelowConsole(Pose current) const {
    const Vec2 screen = ControlsSize();
    const Vec2 bar = ContentSize();
    const bool isRight = current.position.x > 0;
    // With those sizes the middle is kept between -720 and -600, so a bar at -300 goes down to
    // -600.
    const float y = Clamp(current.position.y, bar.x / 2 - screen.y, -screen.y / ConsoleHeightFactor - bar.x / 2);
    return {{isRight ? screen.x / 2 : -screen.x / 2, y}, isRight ? -90.f : 90.f};
}

void QZBaseTestModeControls::MoveContent(Pose target) {
    contentTween.Kill();
    // The turn happens at once; only the position springs.
    contentTransform->Self()->SetLocalEuler({0, 0, target.rotation});
    const float distance = glm::distance(contentTransform->AnchoredPosition(), target.position);
    // A way of 500 units would take 1 second and is raised to 2; 1500 units take 3.
    contentTween = contentTransform->MoveTo(target.position, MoveSeconds(distance)).SetEase(Ease::OutElastic);
}

void QZBaseTestModeControls::HandleOnConsoleToggled(bool isVisible) {
    if (isVisible && IsCoveredByConsole(lastContentPose)) {
        hasConsoleMovedContent = true;
        MoveContent(BelowConsole(ContentPose()));
    } else if (!isVisible && std::exchange(hasConsoleMovedContent, false)) {
        // The exchange clears the flag, so the bar goes back once, and only if the console had
        // pushed it away.
        MoveContent(lastContentPose);
    }
    MoveRedBar(isVisible);
}

void QZBaseTestModeControls::MoveRedBar(bool isConsoleVisible) {
    // Read before the anchor changes, so that the bar keeps its height when it moves to the other
    // edge.
    const float height = redBarTransform->Size().y;
    redBarTransform->SetAnchor(isConsoleVisible ? Anchor::BottomEdge : Anchor::TopEdge);
    redBarTransform->SetSizeDelta({0, height});
    redBarTransform->SetAnchoredPosition({0, isConsoleVisible ? RedBarLiftWithConsole : 0});
}
