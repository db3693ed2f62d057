#pragma once

#include "common/tweens/QZTweenEasing.h"
#include "services/parents_center/cross_promotion/panel/CP3PanelIcon.h"

class UIButton;
class UIRect;

/// One slide of the Google Play panel. Times are in seconds.
struct CP3GoolePanelAnimationData {
    float WaitTime = 0;
    float Duration = 0;
    /// Between two icons.
    float Interval = 0;
    float EachIconDuration = 0;
    Vec3 TargetScale{1};
    Vec2 TargetPosition{0};
};

/// Slides the Google Play panel's sheet and pops its icons, and shows the button that closes it.
class CP3GoolePanelAnimatorController : public Component {
public:
    static void Describe(Type<CP3GoolePanelAnimatorController>& type);

    /// The sheet at rest below the screen, its tab in view, and all of it in view.
    Vec2 PanelIdlePosition{0, -25};
    Vec2 PanelShowPosition{0, 199};
    Vec2 PanelShowIconPosition{0, 1030};

    /// Stops everything, and puts the sheet away with its icons and close button shrunk.
    void Reset();
    void ShowOrHidePanel(bool show);
    void ShowCloseButton(float duration);
    void HideCloseButton(float duration);
    void StopAllAnimation();
    void ToggleIconInput(bool on);
    void ResetIconsScale();
    /// Slides the sheet and scales the icons, after the wait; `onComplete` when the sheet is there.
    void PanelAnimation(CP3GoolePanelAnimationData data, Callback<> onComplete = {});
    void SetAnimationComponent(std::vector<Ref<CP3PanelIcon>> icons) { panelIcons = std::move(icons); }

    Ref<UIRect> PanelRect() const { return panelRect; }
    Ref<Object> Mask() const { return mask; }
    Ref<UIButton> CloseButton() const { return closeButtonTransform; }

private:
    Routine PanelAnimationCoroutine(CP3GoolePanelAnimationData data, Callback<> onComplete);
    /// In a fresh random order.
    Routine IconsScaleAnimation(float interval, float eachDuration, Vec3 targetScale);
    /// At once when there is no time for it.
    static void ScaleTo(Ref<Object> object, Vec3 target, float seconds, QZTweenEaseType ease, Callback<> onFinished);

    Ref<UIButton> closeButtonTransform;
    /// Shown behind the sheet while its icons are open.
    Ref<Object> mask;
    Ref<UIRect> panelRect;
    std::vector<Ref<CP3PanelIcon>> panelIcons;
};
