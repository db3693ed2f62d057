/*
 * Fades the blocker image and scales the panel side by side; the caller hears only of the end of
 * the scaling.
 */
#include "services/parents_center/wechat/popups/QZWeChatPopupAnimator.h"

#include "common/tweens/QZTweenTransform.h"
#include "engine/ui/UIGraphics.h"

using namespace QZWeChatPopupAnimationConfig;

void QZWeChatPopupAnimator::Describe(Type<QZWeChatPopupAnimator>& type) {
    type.Base<Component>();
}

void QZWeChatPopupAnimator::AnimateInPopup(Ref<UIGraphic> popupBlockerImg, Ref<Object> popupTransform,
                                           Callback<> onComplete) {
    // With a duration of 0 this sets the alpha to 0 at once, so the next fade starts from there
    // and not from what an earlier one left.
    popupBlockerImg->CrossFadeAlpha(PanelBlockerImgFadeInitializeAlpha, PanelBlockerImgFadeInitializeDuration);
    popupBlockerImg->CrossFadeAlpha(PanelBlockerImgFadeInAlpha, PanelBlockerImgFadeInDuration);
    // An unfinished shrinking would otherwise pull against the new scaling.
    QZTweenTransform::StopAll(popupTransform);
    QZTweenTransform::QZScale(popupTransform, Vec3(1), PanelScaleUpDuration, PanelScaleUpEaseType,
                              std::move(onComplete));
}

void QZWeChatPopupAnimator::AnimateOutPopup(Ref<UIGraphic> popupBlockerImg, Ref<Object> popupTransform,
                                            Callback<> onComplete) {
    // The fade takes 0.4 and the shrinking 0.5, so the dim is gone before the callback comes.
    popupBlockerImg->CrossFadeAlpha(PanelBlockerImgFadeOutAlpha, PanelBlockerImgFadeOutDuration);
    QZTweenTransform::StopAll(popupTransform);
    QZTweenTransform::QZScale(popupTransform, Vec3(0), PanelScaleDownDuration, PanelScaleDownEaseType,
                              std::move(onComplete));
}
