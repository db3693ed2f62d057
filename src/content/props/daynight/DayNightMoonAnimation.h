#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class StreetSVGAnimator;

/// The moon blinks, and every few seconds rocks or turns a somersault.
class DayNightMoonAnimation : public Component, public IInitializeable {
public:
    static void Describe(Type<DayNightMoonAnimation>& type);

    void Initialize() override;

private:
    Routine Move();
    Tween PlayRotateAnimation();
    void OnBlinkAnimationComplete();

    /// At rest it is turned by 180 degrees, since the moon hangs upside down on its wheel.
    Ref<Object> bottomPivot;
    Ref<Object> centerPivot;
    Ref<StreetSVGAnimator> blinkAnimation;

    Pending moving;
};
