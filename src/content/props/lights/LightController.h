#pragma once

#include "engine/Prelude.h"

class Renderer;

/// An overlay that dims what is behind it step by step. It works on whatever renderer its object has.
class LightController : public Component {
public:
    static void Describe(Type<LightController>& type);

    // An amount of 0 or less stands for the authored step.
    void Dark(float amount = 0);
    void Light(float amount = 0);

private:
    Tween FadeBy(float step);

    Ref<Renderer> overlay;
    float lightAmount = 0.1f;
    float duration = 0.5f;
    float maxAlpha = 0.6f;

    float targetAlpha = 0;
    Tween currentTweener;
};

/// The same over a bitmap.
class LightControllerForSprite : public LightController {
public:
    static void Describe(Type<LightControllerForSprite>& type);
};
