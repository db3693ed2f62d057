/*
 * Recolours a set of graphics as a button is pressed and released. OnCreated remembers the colours
 * and subscribes to the button, and from then on the two Show methods switch between the
 * remembered and the pressed colours. Both do nothing while the button is not interactable.
 */
#include "shell/ui/UIPressedColorButton.h"

#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"

void UIPressedColorButton::PressedEffect::Describe(Type<PressedEffect>& type) {
    type.Required("targetGraphic", &PressedEffect::targetGraphic)
        .Optional("pressedColor", &PressedEffect::pressedColor);
}

void UIPressedColorButton::Describe(Type<UIPressedColorButton>& type) {
    type.Base<Component>().Optional("pressedEffects", &UIPressedColorButton::pressedEffects);
}

void UIPressedColorButton::OnCreated() {
    // Taken once, at creation: a colour given to the graphic later is replaced by this one at the
    // next release.
    for (PressedEffect& effect : pressedEffects) effect.defaultColor = effect.targetGraphic->GetColor();
    Button()->OnPressed.Add(this, &UIPressedColorButton::ShowPressedColors);
    Button()->OnReleased.Add(this, &UIPressedColorButton::ShowDefaultColors);
}

void UIPressedColorButton::AddOnClickListener(Callback<> action) {
    Button()->OnClick.Add(std::move(action));
}

void UIPressedColorButton::ToggleInteractable(bool isInteractable) {
    Button()->SetInteractable(isInteractable);
}

Ref<UIButton> UIPressedColorButton::Button() const {
    // Searched for again at each call, inactive objects included, so a button that starts hidden
    // is found too.
    return GetInChildren<UIButton>(Inactive::Include);
}

void UIPressedColorButton::ShowPressedColors() {
    if (!Button()->IsInteractable()) return;
    for (const PressedEffect& effect : pressedEffects) effect.targetGraphic->SetColor(effect.pressedColor);
}

void UIPressedColorButton::ShowDefaultColors() {
    if (!Button()->IsInteractable()) return;
    for (const PressedEffect& effect : pressedEffects) effect.targetGraphic->SetColor(effect.defaultColor);
}
