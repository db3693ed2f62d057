#pragma once

#include "content/props/PropSound.h"
#include "engine/Prelude.h"

class EffectController;
class VectorSprite;

/// The soft light that blinks on a station of the cafe while it is worth going to.
class PetsCafeGlow : public Component {
public:
    /// What besides code switches it: the carrying of eggs, one way or the other.
    NESTED_ENUM(TriggerType, ByCode, OnEggDrag, NoEggDragged);

    static void Describe(Type<PetsCafeGlow>& type);

    void OnCreated() override;
    void OnDestroyed() override;

    /// With `blink`, it pulses from dark to lit and back; without, it only shows or hides.
    void ToggleGlow(bool on, bool blink) { _ToggleGlow(on, blink); }
    /// A disabled glow cannot be lit; disabling puts it out.
    void ToggleEnableGlow(bool enable);
    bool IsGlowEnabled() const { return enableGlow; }
    void SetAlpha(float alpha);
    void OnEggDrag();
    void OnNoEggDragged();

private:
    void _ToggleGlow(bool on, bool blink); // NOLINT(bugprone-reserved-identifier): its documented name
    void OnBlinkStarted();
    void StopSound();

    TriggerType type = TriggerType::ByCode;
    Ref<EffectController> effect;
    std::vector<Ref<VectorSprite>> glowRenders;
    float startDelay = 0;
    Tween blinkTweener;
    PropSound glowSound;
    bool enableGlow = true;
};
