#pragma once

#include "common/tweens/QZTweenEasing.h"
#include "services/parents_center/cross_promotion/panel/CP3PanelIcon.h"

/// How the standard cross-promotion panel moves.
namespace CP3PanelAnimationConfig {

inline constexpr float PanelScaleUpDuration = 0.3f;
inline constexpr QZTweenEaseType PanelScaleUpEaseType = QZTweenEaseType::LinearNone;
inline constexpr float PanelScaleDownDuration = 0.4f;
inline constexpr QZTweenEaseType PanelScaleDownEaseType = QZTweenEaseType::BackIn;
inline constexpr float PanelDelayBetweenIcons = 0.1f;
inline constexpr float PanelIconScaleUpDuration = 0.3f;
inline constexpr QZTweenEaseType PanelIconScaleUpEaseType = QZTweenEaseType::BackOut;
inline constexpr float PanelDelayToShowBadge = 0.05f;
inline constexpr float PanelIconBadgeScaleUpDuration = 0.2f;
inline constexpr QZTweenEaseType PanelIconBadgeScaleUpEaseType = QZTweenEaseType::BackOut;

} // namespace CP3PanelAnimationConfig

/// Grows the standard panel and pops its icons in one after another, or shrinks it. It lives on an object of its own,
/// which outlives scene loads and stays active while the panel is hidden.
class CP3PanelAnimator : public Component {
public:
    static constexpr std::string_view ObjectName = "CP3PanelAnimator";

    static void Describe(Type<CP3PanelAnimator>& type);

    void Initialize();
    /// Each animation stops the one before.
    void AnimateInPanel(Ref<Object> panelTransform, std::vector<Ref<CP3PanelIcon>> icons, Callback<> onComplete);
    void AnimateOutPanel(Ref<Object> panelTransform, std::vector<Ref<CP3PanelIcon>> icons, Callback<> onComplete);
    void AnimateInstantly(Ref<Object> panelTransform, const std::vector<Ref<CP3PanelIcon>>& icons, bool animateIn);
    void AnimateInPanelInstantly(Ref<Object> panelTransform, const std::vector<Ref<CP3PanelIcon>>& icons) {
        AnimateInstantly(panelTransform, icons, true);
    }
    void AnimateOutPanelInstantly(Ref<Object> panelTransform, const std::vector<Ref<CP3PanelIcon>>& icons) {
        AnimateInstantly(panelTransform, icons, false);
    }
    /// Stops what runs, without its callbacks.
    void KillAnimator();

private:
    void Scale(Ref<Object> object, float target, float seconds, QZTweenEaseType ease, Callback<> onFinished = {});
    Routine ShowIcons(std::vector<Ref<CP3PanelIcon>> icons, Callback<> onComplete);

    /// The objects that it has tweened.
    std::vector<Ref<Object>> tweenObjManagers;
};
