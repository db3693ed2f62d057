#pragma once

#include "engine/Prelude.h"

class UIButton;
class UIGraphic;

/// Gives some graphics another colour while the first button on or under it is held down. It sets itself up.
/// The kit `ui-pressed-color-button` has one, and turns the button's own tint off.
class UIPressedColorButton : public Component {
public:
    struct PressedEffect {
        static void Describe(Type<PressedEffect>& type);

        Ref<UIGraphic> targetGraphic;
        Color pressedColor = Color::White();
        Color defaultColor = Color::White();
    };

    static void Describe(Type<UIPressedColorButton>& type);

    void AddOnClickListener(Callback<> action);
    void ToggleInteractable(bool isInteractable);

    void OnCreated() override;

private:
    Ref<UIButton> Button() const;
    void ShowPressedColors();
    void ShowDefaultColors();

    std::vector<PressedEffect> pressedEffects;
};

using QZAnalyticsUIButton = UIPressedColorButton;
using QZMyCenterUIButton = UIPressedColorButton;
using QZWeChatUIButton = UIPressedColorButton;
