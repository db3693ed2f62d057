/*
 * Fades an overlay up or down in steps. Dark and Light pass a signed step to FadeBy, which keeps
 * the goal in targetAlpha and replaces the running fade.
 */
#include "content/props/lights/LightController.h"

#include "engine/drawing/Renderer.h"

void LightController::Describe(Type<LightController>& type) {
    type.Base<Component>()
        .Required("overlay", &LightController::overlay)
        .Optional("lightAmount", &LightController::lightAmount)
        .Optional("duration", &LightController::duration)
        .Optional("maxAlpha", &LightController::maxAlpha)
        .Action("Dark", &LightController::Dark)
        .Action("Light", &LightController::Light);
}

void LightControllerForSprite::Describe(Type<LightControllerForSprite>& type) {
    type.Base<LightController>();
}

void LightController::Dark(float amount) {
    overlay->SetEnabled(true);
    FadeBy(amount > 0 ? amount : lightAmount);
}

void LightController::Light(float amount) {
    const auto hideWhenClear = [this] {
        // Taking 0.1 from 0.3 three times can leave a tiny remainder; adding 1 swallows it.
        if (Approximately(1 + targetAlpha, 1)) overlay->SetEnabled(false);
    };
    FadeBy(amount > 0 ? -amount : -lightAmount).OnComplete({this, hideWhenClear});
}

Tween LightController::FadeBy(float step) {
    Self()->SetActive(true);
    // Stepping from the goal, not from the alpha on show, lets quick calls add up: two steps of
    // 0.1 from 0 aim at 0.2 even if the first fade is cut short.
    targetAlpha = Clamp(targetAlpha + step, 0.f, maxAlpha);
    currentTweener.Kill();
    currentTweener = overlay->FadeTo(targetAlpha, duration);
    return currentTweener;
}
