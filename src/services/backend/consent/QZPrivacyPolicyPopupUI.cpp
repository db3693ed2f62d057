/*
 * Runs the consent popup as a small flow over three panels and one fading background. LoadUI must
 * come first: it connects the panels and opens the first step, and StartFlowFromUpdatePrivacyPopup
 * then swaps that for the update step. Agreeing on a panel ends the flow with
 * OnAgreePrivacyPolicy; quitting leads to the second step, where quitting ends it with
 * OnDisagreePrivacyPolicy. Removing the screen is left to the owner, through Dispose.
 */
#include "services/backend/consent/QZPrivacyPolicyPopupUI.h"

#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"
#include "services/backend/consent/QZBasePrivacyPolicyController.h"
#include "services/backend/consent/QZPrivacyPolicyPopupUIPanel.h"
#include "shell/ui/device/QZBaseOrientationController.h"

namespace {

constexpr float AnimateInSeconds = 0.5f;
constexpr float AnimateOutSeconds = 0.3f;
constexpr float SecondStepDelaySeconds = 0.3f;

} // namespace

void QZPrivacyPolicyPopupUIAnimation::Describe(Type<QZPrivacyPolicyPopupUIAnimation>& type) {
    type.Base<Component>();
}

void QZPrivacyPolicyPopupUIAnimation::AnimateIn() {
    // The instant fade to 0 gives the second one its starting point; without it, pictures that are
    // already opaque would show no fade.
    FadeTo(0, 0);
    FadeTo(1, AnimateInSeconds);
}

void QZPrivacyPolicyPopupUIAnimation::AnimateOut() {
    FadeTo(0, AnimateOutSeconds);
}

void QZPrivacyPolicyPopupUIAnimation::FadeTo(float alpha, float seconds) {
    for (const Ref<UIImage>& image : GetAllInChildren<UIImage>(Inactive::Include))
        image->CrossFadeAlpha(alpha, seconds);
}

void QZPrivacyPolicyPopupUI::Describe(Type<QZPrivacyPolicyPopupUI>& type) {
    type.Base<Component>()
        .Required("canvas", &QZPrivacyPolicyPopupUI::canvas)
        .Required("customBackgroundContainer", &QZPrivacyPolicyPopupUI::customBackgroundContainer)
        .Required("background", &QZPrivacyPolicyPopupUI::background)
        .Required("firstStep", &QZPrivacyPolicyPopupUI::firstStep)
        .Required("secondStep", &QZPrivacyPolicyPopupUI::secondStep)
        .Required("updateStep", &QZPrivacyPolicyPopupUI::updateStep);
}

void QZPrivacyPolicyPopupUI::LoadUI(const Template& customBackground) {
    canvas->SetMatch(QZBaseOrientationController::Instance().IsLandscape() ? 1 : 0);
    QZPrivacyPolicyPopupAnalytics& choices = QZPrivacyPolicyPopupAnalytics::Instance();
    Follow(firstStep, choices.PrivacyPolicyPopup_1_Agree);
    Follow(secondStep, choices.PrivacyPolicyPopup_2_Agree);
    Follow(updateStep, choices.PrivacyPolicyPopup_3_Agree);

    if (customBackground) customBackground.Instantiate(customBackgroundContainer);
    Self()->KeepAcrossScenes();
    background->AnimateIn();
    firstStep->Show(false);
}

// Wires one panel to its own flag. The flag is held by reference and written on later taps, so it
// must outlive the panel's handlers. It is set before the event is raised, so a listener reads the
// new choice.
void QZPrivacyPolicyPopupUI::Follow(Ref<Panel> panel, bool& choice) {
    panel->OnAgreeButtonTapped.Add(this, [this, &choice] {
        choice = true;
        background->AnimateOut();
        OnAgreePrivacyPolicy.Raise();
    });
    panel->OnQuitButtonTapped.Add(this, [this, panel, &choice] {
        choice = false;
        HandleOnQuit(panel);
    });
    panel->OnHrefTextTapped.Add(this, [this](const std::string& href) { OnHrefTextTapped.Raise(href); });
}

void QZPrivacyPolicyPopupUI::HandleOnQuit(Ref<Panel> panel) {
    if (panel == secondStep) {
        background->AnimateOut();
        OnDisagreePrivacyPolicy.Raise();
        return;
    }
    // A quitting panel has not hidden itself, as an agreeing one has, so it is hidden here before
    // the 0.3 second pause.
    panel->Hide();
    CallAfter(SecondStepDelaySeconds, {this, [this] { secondStep->Show(true); }});
}

void QZPrivacyPolicyPopupUI::StartFlowFromUpdatePrivacyPopup() {
    firstStep->Hide();
    secondStep->Hide();
    updateStep->Show(true);
}

void QZPrivacyPolicyPopupUI::Dispose() {
    Self()->SetActive(false);
    Self()->Destroy();
}
