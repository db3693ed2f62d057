/*
 * Shows a sign and plays the effects while the book is open. PlayEffect restarts a routine that
 * puts one random picture on the renderers and raises their alpha frame by frame. StopEffect
 * cancels that routine, hides the renderers and switches the effects off.
 */
#include "areas/pets/fairytale_ride/FairytaleRideSpellBookEffect.h"

#include "content/items/effects/EffectController.h"
#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"

void FairytaleRideSpellBookEffect::Describe(Type<FairytaleRideSpellBookEffect>& type) {
    type.Base<Component>()
        .Optional("effects", &FairytaleRideSpellBookEffect::effects)
        .Required("effectRenderer", &FairytaleRideSpellBookEffect::effectRenderer)
        .Required("effectAsset", &FairytaleRideSpellBookEffect::effectAsset);
}

void FairytaleRideSpellBookEffect::PlayEffect() {
    signShow.Cancel();
    signShow = StartRoutine(SignShow());
    for (const auto& effect : effects) {
        effect->Self()->SetActive(true);
        effect->Play();
    }
}

void FairytaleRideSpellBookEffect::StopEffect() {
    // Cancelled first, so no later step of the fade touches the renderers hidden below.
    signShow.Cancel();
    for (const auto& renderer : effectRenderer) renderer->SetEnabled(false);
    for (const auto& effect : effects) {
        effect->Stop();
        effect->Self()->SetActive(false);
    }
}

void FairytaleRideSpellBookEffect::SetSVGAlpha(float alpha) {
    for (const auto& renderer : effectRenderer) {
        Color tint = renderer->Tint();
        tint.a = alpha;
        renderer->SetTint(tint);
    }
}

// About a second of fading in, one step a frame.
Routine FairytaleRideSpellBookEffect::SignShow() {
    if (effectAsset.empty()) co_return;
    // Relies on Range leaving out its upper bound: three pictures give an index of 0, 1 or 2.
    const Picture sign = effectAsset[Random::Range(0, int(effectAsset.size()))];
    float alpha = 0;
    // Set before the renderers are enabled, so the sign does not flash at its former alpha.
    SetSVGAlpha(alpha);
    for (const auto& renderer : effectRenderer) {
        renderer->SetEnabled(true);
        renderer->SetPicture(sign);
    }
    while (alpha <= 1) {
        co_await NextFrame{};
        alpha += Time::Delta();
        // The last step overshoots, say from 0.99 to 1.01; it is shown as 1 and ends the loop.
        SetSVGAlpha(std::min(alpha, 1.f));
    }
}
