/*
 * Pulses a group of sprites, with an optional effect and a sound, to mark a place. It is switched
 * by the egg drag events or by code, and both end in _ToggleGlow, where enableGlow can refuse to
 * light the glow but not to put it out. One tween, blinkTweener, serves both the pulse and the
 * fade to dark, so each blinking switch kills the one before it.
 */
#include "areas/pets/cafe/PetsCafeGlow.h"

#include "areas/pets/cafe/HatchableEgg.h"
#include "common/sound/SoundName.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float BlinkSeconds = 1;

} // namespace

void PetsCafeGlow::Describe(Type<PetsCafeGlow>& type) {
    type.Base<Component>()
        .Optional("type", &PetsCafeGlow::type)
        .Optional("effect", &PetsCafeGlow::effect)
        .Optional("glowRenders", &PetsCafeGlow::glowRenders)
        .Optional("startDelay", &PetsCafeGlow::startDelay)
        .Action("ToggleEnableGlow", &PetsCafeGlow::ToggleEnableGlow);
}

void PetsCafeGlow::OnCreated() {
    if (type == TriggerType::ByCode) return;
    HatchableEgg::OnEggDrag().Bind(this, &PetsCafeGlow::OnEggDrag);
    HatchableEgg::OnNoEggDragged().Bind(this, &PetsCafeGlow::OnNoEggDragged);
}

void PetsCafeGlow::OnDestroyed() {
    // The tween's callbacks use this glow, so the tween must not outlive it.
    blinkTweener.Kill();
    HatchableEgg::OnEggDrag().Remove(this, &PetsCafeGlow::OnEggDrag);
    HatchableEgg::OnNoEggDragged().Remove(this, &PetsCafeGlow::OnNoEggDragged);
}

void PetsCafeGlow::OnEggDrag() {
    // Picking up an egg lights the OnEggDrag type, and the same event fades out the NoEggDragged
    // type.
    _ToggleGlow(type == TriggerType::OnEggDrag, true);
}

void PetsCafeGlow::OnNoEggDragged() {
    _ToggleGlow(type == TriggerType::NoEggDragged, true);
}

void PetsCafeGlow::ToggleEnableGlow(bool enable) {
    // Enabling lights nothing by itself; a further toggle must do that.
    if (!enable) _ToggleGlow(false, true);
    enableGlow = enable;
}

void PetsCafeGlow::SetAlpha(float alpha) {
    for (const Ref<VectorSprite>& glow : glowRenders)
        if (glow) glow->SetTint(Color::White().WithAlpha(alpha));
}

void PetsCafeGlow::_ToggleGlow(bool on, bool blink) {
    if (on && !enableGlow) return;
    if (effect) {
        if (on)
            effect->Play();
        else
            effect->Stop();
    }
    // A blinking switch-off leaves the sprites enabled, or the fade to dark could not be seen.
    for (const Ref<VectorSprite>& glow : glowRenders)
        if (glow) glow->SetEnabled(on || blink);
    if (!blink) return;

    blinkTweener.Kill();
    if (on) {
        SetAlpha(0);
        blinkTweener = Tweens::Value(this, 0, 1, BlinkSeconds, [this](float alpha) { SetAlpha(alpha); })
                           .SetEase(Ease::InOutQuad)
                           .SetLoops(Tween::Endless, LoopType::Yoyo)
                           .SetDelay(startDelay)
                           .OnStart({this, &PetsCafeGlow::OnBlinkStarted});
        return;
    }
    // A faint glow goes out sooner than a bright one.
    const float from = !glowRenders.empty() && glowRenders.front() ? glowRenders.front()->Alpha() : 0;
    // The starting alpha doubles as the length in seconds: from 0.4 the fade takes 0.4 seconds.
    blinkTweener = Tweens::Value(this, from, 0, from, [this](float alpha) { SetAlpha(alpha); });
    StopSound();
}

void PetsCafeGlow::OnBlinkStarted() {
    if (!glowSound.IsPlaying()) glowSound.Play("EnchantedCafe_Egg_Glow"_sound, Self());
}

void PetsCafeGlow::StopSound() {
    glowSound.Stop();
}
