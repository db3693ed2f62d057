/*
 * Gives the test mode's bar its buttons, whose look comes from a config and which appear and
 * vanish by scaling between 0 and 1. Each button owns a single scale tween, stopped before its
 * size is set anew. The animator at the end runs a list of buttons through that same scaling, one
 * after another.
 */
#include "services/guard/test_mode/QZBaseTestModeButton.h"

#include "engine/ui/UIGraphics.h"

#include <ranges>

void QZBaseTestModeButtonConfig::Describe(Type<QZBaseTestModeButtonConfig>& type) {
    type.Optional("buttonText", &QZBaseTestModeButtonConfig::buttonText)
        .Optional("buttonColor", &QZBaseTestModeButtonConfig::buttonColor);
}

void QZBaseTestModeButtonSettings::Describe(Type<QZBaseTestModeButtonSettings>& type) {
    type.Optional("enabledButtonConfig", &QZBaseTestModeButtonSettings::enabledButtonConfig)
        .Optional("disabledButtonConfig", &QZBaseTestModeButtonSettings::disabledButtonConfig);
}

void QZBaseTestModeButton::Describe(Type<QZBaseTestModeButton>& type) {
    type.Base<UIButton>();
}

void QZBaseTestModeButton::Initialize() {
    image = Get<UIImage>();
    // Inactive children are searched too, so a label that is hidden at this point is still found.
    text = GetInChildren<UIText>(Inactive::Include);
}

void QZBaseTestModeButton::ApplyConfig(const QZBaseTestModeButtonConfig& config) {
    // The alpha stays as it is, so a new look given during a drag doesn't undo the fading.
    if (image) image->SetColor(config.buttonColor.WithAlpha(image->GetColor().a));
    if (text) text->SetText(config.buttonText);
}

QZBaseTestModeButtonConfig QZBaseTestModeButton::GetConfig() const {
    // Alpha is reported as 1, so the fading of a drag doesn't get into the config.
    return {text ? text->Text() : "", image ? image->GetColor().WithAlpha(1) : Color::White()};
}

void QZBaseTestModeButton::ToggleButtonInstantly(bool shown) {
    TryStopButtonTweens();
    Self()->SetLocalScale(shown ? 1.f : 0.f);
}

Tween QZBaseTestModeButton::AnimateButton(bool in, float duration, Callback<> onComplete) {
    TryStopButtonTweens();
    scaleTween = Tweens::Scale(Self(), in ? 1.f : 0.f, duration).SetEase(in ? Ease::OutBack : Ease::InSine);
    if (onComplete) scaleTween.OnComplete(std::move(onComplete));
    return scaleTween;
}

void QZBaseTestModeButton::TryStopButtonTweens() {
    scaleTween.Kill();
}

void QZBaseTestModeButton::ToggleAlpha(bool transparent) {
    const float alpha = transparent ? TransparentAlpha : 1.f;
    if (image) image->SetAlpha(alpha);
    if (text) text->SetAlpha(alpha);
}

Routine QZBaseTestModeAnimator::StartButtonAnimation(std::vector<Ref<QZBaseTestModeButton>> buttons, bool visible,
                                                     Callback<> callback) {
    const float interval = visible ? ShowIntervalSeconds : HideIntervalSeconds;
    const float duration = visible ? ShowSeconds : HideSeconds;
    // The list is the routine's own copy, so turning it round leaves the caller's order alone.
    if (!visible) std::ranges::reverse(buttons);
    for (const Ref<QZBaseTestModeButton>& button : buttons) {
        // Three buttons shown start at 0.2, 0.4 and 0.6 seconds, and the callback comes at 0.95.
        co_await Seconds{interval};
        // A button may be destroyed during the waits, so each is checked when its turn comes.
        if (button) button->AnimateButton(visible, duration);
    }
    co_await Seconds{duration};
    if (callback) callback();
}
