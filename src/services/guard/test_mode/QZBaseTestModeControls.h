#pragma once

#include "services/guard/test_mode/QZBaseTestModeButton.h"
#include "services/guard/test_mode/QZBaseTestModeData.h"
#include "shell/framework/console/QZConsole.h"

class QZBaseTestModeForcedRegionSelector;
class QZBaseTestModeTierSelector;

/// The testers' bar over the game: the test mode's switch, the tier and the region to use from the next start, and a
/// close button. Any of its buttons drags it; let go, it springs to the top or to a side, and it moves out of the
/// debug console's way. Builds that force the test mode on also show a red bar across the screen.
///
/// Positions of the bar are anchored at the top middle of the screen: y is 0 at the top edge and negative below.
class QZBaseTestModeControls : public UIElement, public QZConsole::IQZConsoleListener {
public:
    /// The console covers the top 1/2.3 of the screen.
    static constexpr float ConsoleHeightFactor = 2.3f;
    static constexpr float ShowSeconds = 0.6f;
    static constexpr float HideSeconds = 0.3f;
    /// Units a second of the spring to a resting place, which takes at least the shortest time.
    static constexpr float MoveSpeed = 500;
    static constexpr float ShortestMoveSeconds = 2;
    static constexpr float RedBarLiftWithConsole = 30;

    /// Where the bar is, and its turn in degrees: 0 at the top, -90 on the right, 90 on the left.
    struct Pose {
        Vec2 position{0};
        float rotation = 0;
    };

    static void Describe(Type<QZBaseTestModeControls>& type);

    void Initialize();
    void EnableControls(bool forcedModeOn);
    void DisableControls(bool immediately);
    void DisplayTestMode(const QZBaseTestModeData& data);
    void HandleOnConsoleToggled(bool isVisible) override;

    /// Where the bar, let go as it is, comes to rest.
    Pose SnapTarget(Pose released) const;
    /// Whether the console, when shown, lies over the bar resting there.
    bool IsCoveredByConsole(Pose resting) const;
    /// At the nearer side, below the console.
    Pose BelowConsole(Pose current) const;
    static float MoveSeconds(float distance) { return std::max(distance / MoveSpeed, ShortestMoveSeconds); }
    Pose ContentPose() const;
    bool HasConsoleMovedContent() const { return hasConsoleMovedContent; }

    Event<> OnClickTestModeToggle;
    Event<> OnClickTestModeCloseButton;
    Event<QZBaseTestModeTierType> OnTierSelected;
    Event<QZBaseTestModeForcedRegion> OnForcedRegionSelected;

    void OnDestroyed() override;

private:
    Routine AnimateControls(bool in);
    std::vector<Ref<QZBaseTestModeButton>> MainButtons() const;
    bool IsClickRefused(Ref<QZBaseTestModeButton> button) const;
    void HandleOnToggleClicked();
    void HandleOnCloseClicked();
    void HandleOnTierSelected(QZBaseTestModeTierType tier);
    void HandleOnForcedRegionSelected(QZBaseTestModeForcedRegion region);
    void HandleOnBeginDrag(const PointerEvent& event);
    void HandleOnDrag(const PointerEvent& event);
    void HandleOnEndDrag(const PointerEvent& event);
    /// The finger's point in the frame of the bar's positions.
    Vec2 InControls(Vec2 screenPoint) const;
    void MoveContent(Pose target);
    void MoveRedBar(bool isConsoleVisible);
    Vec2 ControlsSize() const;
    Vec2 ContentSize() const;

    QZBaseTestModeButtonSettings modeToggleSettings;
    Ref<QZBaseTestModeButton> modeToggle;
    Ref<QZBaseTestModeButton> closeButton;
    Ref<QZBaseTestModeTierSelector> tierSelector;
    Ref<QZBaseTestModeForcedRegionSelector> forcedRegionSelector;
    Ref<UIRect> contentTransform;
    Ref<UIRect> redBarTransform;

    std::vector<Ref<QZBaseTestModeButton>> allButtons;
    Vec2 dragPositionOffset{0};
    Pose lastContentPose;
    bool hasConsoleMovedContent = false;
    Tween contentTween;
    Pending animation;
};
