#pragma once

#include "engine/Prelude.h"

class UIButton;
class UIClickableText;

/// Makes a step of the consent popup spring up.
class QZPrivacyPolicyPopupUIPanelAnimation : public Component {
public:
    static void Describe(Type<QZPrivacyPolicyPopupUIPanelAnimation>& type);

    void AnimateIn();

    Event<> OnPopupAnimateInDone;

private:
    float animateInDuration = 0.5f;
    Vec3 startScale{0};
    Vec3 targetScale{1};
};

/// One step of the consent popup. It answers touches once it has come up.
class QZPrivacyPolicyPopupUIPanel : public Component {
public:
    static void Describe(Type<QZPrivacyPolicyPopupUIPanel>& type);

    void Show(bool instantly);
    void Hide() { Self()->SetActive(false); }

    /// The panel has hidden itself by then.
    Event<> OnAgreeButtonTapped;
    Event<> OnQuitButtonTapped;
    Event<const std::string&> OnHrefTextTapped;

private:
    void BecomeReady();

    Ref<UIClickableText> message;
    Ref<UIButton> quitButton, agreeButton;
    Ref<QZPrivacyPolicyPopupUIPanelAnimation> animation;
    bool isReady = false;
};
