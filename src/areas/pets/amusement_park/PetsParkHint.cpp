#include "areas/pets/amusement_park/PetsParkHint.h"

#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

#include <algorithm>

namespace {

// The glow spends most of each blink either hidden or at full strength and crosses between them quickly, so that at
// any moment it reads as a sparkle that is there or not, never as a faint smear over the machine.
constexpr float FadeStart = 0.4f;
constexpr float FadeEnd = 0.6f;

float BlinkAlpha(float phase) {
    return std::clamp((phase - FadeStart) / (FadeEnd - FadeStart), 0.0f, 1.0f);
}

} // namespace

void PetsParkHint::Describe(Type<PetsParkHint>& type) {
    type.Base<Component>().Optional("hintRender", &PetsParkHint::hintRender);
}

void PetsParkHint::ToggleHint(bool on, float frequency) {
    if (!hintRender) hintRender = GetInChildren<VectorSprite>(Inactive::Include);
    if (!hintRender) return;
    tweener.Kill();
    const Ref<VectorSprite> render = hintRender;
    if (on && frequency > 0) {
        tweener = Tweens::Value(this, 0, 1, 1 / frequency,
                                [render](float phase) { render->SetTint(render->Tint().WithAlpha(BlinkAlpha(phase))); })
                      .SetEase(Ease::Linear)
                      .SetLoops(Tween::Endless, LoopType::Yoyo)
                      .SetOwner(this);
    } else {
        render->SetTint(render->Tint().WithAlpha(0));
    }
}
