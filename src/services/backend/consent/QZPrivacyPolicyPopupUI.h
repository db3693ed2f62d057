#pragma once

#include "engine/Prelude.h"

class QZPrivacyPolicyPopupUIPanel;
class UICanvas;

/// Fades the pictures behind the consent popup's steps.
class QZPrivacyPolicyPopupUIAnimation : public Component {
public:
    static void Describe(Type<QZPrivacyPolicyPopupUIAnimation>& type);

    void AnimateIn();
    void AnimateOut();

private:
    void FadeTo(float alpha, float seconds);
};

/// The screen on which a parent agrees to the privacy policy. Refusing the first step, or the one about a changed
/// policy, leads to a last chance.
class QZPrivacyPolicyPopupUI : public Component {
public:
    static void Describe(Type<QZPrivacyPolicyPopupUI>& type);

    /// Opens on the first step. `customBackground` may be empty.
    void LoadUI(const Template& customBackground);
    void StartFlowFromUpdatePrivacyPopup();
    void Dispose();

    Event<> OnAgreePrivacyPolicy;
    Event<> OnDisagreePrivacyPolicy;
    Event<const std::string&> OnHrefTextTapped;

private:
    using Panel = QZPrivacyPolicyPopupUIPanel;

    void Follow(Ref<Panel> panel, bool& choice);
    void HandleOnQuit(Ref<Panel> panel);

    Ref<UICanvas> canvas;
    Ref<Object> customBackgroundContainer;
    Ref<QZPrivacyPolicyPopupUIAnimation> background;
    Ref<Panel> firstStep, secondStep, updateStep;
};
