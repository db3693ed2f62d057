/*
 * Animates a sign from nothing to full size, then into an endless pulse. One tween handle serves
 * both stages, so Disappear can stop either.
 */
#include "shell/game/hub/SecretAnimalSign.h"

#include "common/sound/SoundName.h"
#include "shell/game/hub/SharedStreet.h"

void SecretAnimalSign::Describe(Type<SecretAnimalSign>& type) {
    type.Base<Component>()
        .Required("animalType", &SecretAnimalSign::animalType)
        .Required("misteryRender", &SecretAnimalSign::misteryRender);
}

void SecretAnimalSign::Appear(float delay) {
    // Starts from scale 0 with no older tween running, so a repeated call plays the whole entrance
    // again.
    Disappear();
    tweener = Tweens::Scale(misteryRender, 1.f, 0.5f)
                  .SetDelay(delay)
                  .SetEase(Ease::OutBounce)
                  .OnComplete({this, &SecretAnimalSign::Pulse});
    // Shares the tween's delay, so sound and growth begin together.
    CallLater("PlayAppearSound", delay,
              {this, [this] { SharedStreet::PlaySound("SharedStreet_Monster_Pop"_sound, misteryRender); }});
}

void SecretAnimalSign::Pulse() {
    tweener =
        Tweens::Scale(misteryRender, 1.1f, 0.5f).SetEase(Ease::InOutQuad).SetLoops(Tween::Endless, LoopType::Yoyo);
}

void SecretAnimalSign::Disappear() {
    tweener.Kill();
    misteryRender->SetLocalScale(0);
}
