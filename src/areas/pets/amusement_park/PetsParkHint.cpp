/*
 * Blinks a sprite by running its alpha between 0 and 1 without end, and hides it when switched
 * off.
 */
#include "areas/pets/amusement_park/PetsParkHint.h"

#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

void PetsParkHint::Describe(Type<PetsParkHint>& type) {
    type.Base<Component>().Optional("hintRender", &PetsParkHint::hintRender);
}

void PetsParkHint::ToggleHint(bool on, float frequency) {
    if (!hintRender) hintRender = GetInChildren<VectorSprite>(Inactive::Include);
    if (!hintRender) return;
    // Must come before both branches: a blink still running would overwrite the zero alpha below.
    tweener.Kill();
    const Ref<VectorSprite> render = hintRender;
    if (on && frequency > 0) {
        // One fade lasts 1 / frequency: 0.5 gives 2 seconds up and 2 back.
        tweener = Tweens::Value(this, 0, 1, 1 / frequency,
                                [render](float alpha) { render->SetTint(render->Tint().WithAlpha(alpha)); })
                      .SetEase(Ease::InOutQuad)
                      .SetLoops(Tween::Endless, LoopType::Yoyo)
                      .SetOwner(this);
    } else {
        render->SetTint(render->Tint().WithAlpha(0));
    }
}
