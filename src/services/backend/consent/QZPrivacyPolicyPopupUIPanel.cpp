/*
 * Springs a consent panel up and passes its taps on as events. Show activates the panel and either
 * makes it ready at once or waits for the animation's done event, and BecomeReady then attaches
 * the button and link handlers.
 */
#include "services/backend/consent/QZPrivacyPolicyPopupUIPanel.h"

#include "common/tweens/QZTweenTransform.h"
#include "engine/ui/UIControls.h"
#include "shell/ui/UIClickableText.h"

using Animation = QZPrivacyPolicyPopupUIPanelAnimation;
using Panel = QZPrivacyPolicyPopupUIPanel;

void QZPrivacyPolicyPopupUIPanelAnimation::Describe(Type<Animation>& type) {
    type.Base<Component>()
        .Optional("animateInDuration", &Animation::animateInDuration)
        .Optional("startScale", &Animation::startScale)
        .Optional("targetScale", &Animation::targetScale);
}

void QZPrivacyPolicyPopupUIPanelAnimation::AnimateIn() {
    // Starting again from startScale lets a panel that is shown twice spring up both times.
    Self()->SetLocalScale(startScale);
    QZTweenTransform::QZScale(Self(), targetScale, animateInDuration, QZTweenEaseType::BackOut,
                              {this, [this] { OnPopupAnimateInDone.Raise(); }});
}

void QZPrivacyPolicyPopupUIPanel::Describe(Type<Panel>& type) {
    type.Base<Component>()
        .Required("message", &Panel::message)
        .Required("quitButton", &Panel::quitButton)
        .Required("agreeButton", &Panel::agreeButton)
        .Required("animation", &Panel::animation);
}

void QZPrivacyPolicyPopupUIPanel::Show(bool instantly) {
    Self()->SetActive(true);
    if (instantly) {
        BecomeReady();
        return;
    }
    animation->OnPopupAnimateInDone.Bind(this, &Panel::BecomeReady);
    animation->AnimateIn();
}

void QZPrivacyPolicyPopupUIPanel::BecomeReady() {
    // Handlers are attached on the first call alone; a second Show would otherwise add them again,
    // and one tap would raise its event twice.
    if (std::exchange(isReady, true)) return;
    // Two fingers can lift from both buttons in one frame; only the first finds the panel showing.
    agreeButton->OnClick.Add(this, [this] {
        if (!IsActiveAndEnabled()) return;
        Hide();
        OnAgreeButtonTapped.Raise();
    });
    // Quitting leaves the panel active: whoever listens decides whether to hide it.
    quitButton->OnClick.Add(this, [this] {
        if (IsActiveAndEnabled()) OnQuitButtonTapped.Raise();
    });
    message->OnLinkClicked.Add(this, [this](const std::string& href) { OnHrefTextTapped.Raise(href); });
}
