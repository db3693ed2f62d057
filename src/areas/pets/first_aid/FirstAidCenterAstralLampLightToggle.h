#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class ObjectTappable;

/// The switch of a surgical lamp: a quick tap turns its light on or off; a finger that stays to steer the lamp does
/// not.
class FirstAidCenterAstralLampLightToggle : public Component, public IInitializeable {
public:
    static void Describe(Type<FirstAidCenterAstralLampLightToggle>& type);

    void Initialize() override;
    void OnTouch();
    void OnRelease();

    bool IsOn() const { return lightOn->IsActiveSelf(); }

private:
    Ref<Object> lightOn;
    Ref<ObjectTappable> tappable;
    /// Seconds.
    float touchInterval = 0.2f;
    float overdueTime = 0;
};
