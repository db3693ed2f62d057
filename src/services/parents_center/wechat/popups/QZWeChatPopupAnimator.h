#pragma once

#include "common/tweens/QZTweenEasing.h"
#include "engine/Prelude.h"

class UIGraphic;

namespace QZWeChatPopupAnimationConfig {
inline constexpr float PanelScaleUpDuration = 0.6f;
inline constexpr QZTweenEaseType PanelScaleUpEaseType = QZTweenEaseType::BackOut;
inline constexpr float PanelScaleDownDuration = 0.5f;
inline constexpr QZTweenEaseType PanelScaleDownEaseType = QZTweenEaseType::BackIn;
inline constexpr float PanelBlockerImgFadeInitializeAlpha = 0;
inline constexpr float PanelBlockerImgFadeInitializeDuration = 0;
inline constexpr float PanelBlockerImgFadeInAlpha = 1;
inline constexpr float PanelBlockerImgFadeInDuration = 0.4f;
inline constexpr float PanelBlockerImgFadeOutAlpha = 0;
inline constexpr float PanelBlockerImgFadeOutDuration = 0.4f;
} // namespace QZWeChatPopupAnimationConfig

/// Grows the WeChat popups in over a fading dim, and shrinks them away. A new animation of a panel ends the one
/// before without its callback.
class QZWeChatPopupAnimator : public Component {
public:
    static void Describe(Type<QZWeChatPopupAnimator>& type);
    static Ref<QZWeChatPopupAnimator> Instance() { return KeptSingleton<QZWeChatPopupAnimator>(); }

    // The callback comes when the panel has its size.
    void AnimateInPopup(Ref<UIGraphic> popupBlockerImg, Ref<Object> popupTransform, Callback<> onComplete);
    void AnimateOutPopup(Ref<UIGraphic> popupBlockerImg, Ref<Object> popupTransform, Callback<> onComplete);
};
