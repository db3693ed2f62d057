/*
 * Gives a ball of ice cream the flower's flavour when the ball enters its trigger, with an
 * animation, an effect and a pop. A tap takes a separate path that only animates and squishes, and
 * leaves every ball as it is.
 */
#include "areas/pets/ice_cream/PetsCafeSyrupFlower.h"

#include "areas/pets/ice_cream/CafeIcecreamBall.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/animation/ClipPlayer.h"

void PetsCafeSyrupFlower::Describe(Type<PetsCafeSyrupFlower>& type) {
    type.Base<Component>()
        .Required("flaovr", &PetsCafeSyrupFlower::flaovr)
        .Required("squeezeAnimation", &PetsCafeSyrupFlower::squeezeAnimation)
        .Required("effect", &PetsCafeSyrupFlower::effect)
        .Action("PlayAnimation", &PetsCafeSyrupFlower::PlayAnimation);
}

void PetsCafeSyrupFlower::Initialize() {
    // The flower must have a trigger among its children, active or not, while the tap checker may
    // be absent.
    GetInChildren<OddmereTrigger>(Inactive::Include)->SetHolder(this);
    if (const auto tapChecker = GetInChildren<QZTapChecker>(Inactive::Include))
        tapChecker->OnTap.Bind(this, &PetsCafeSyrupFlower::OnTap);
}

void PetsCafeSyrupFlower::OnTriggerEnter(Ref<IOddmereTriggerHolder> contactHolder) {
    // The cast leaves other trigger holders alone, and a ball still wrapped gets no syrup.
    if (const auto ball = contactHolder.As<CafeIcecreamBall>(); ball && !ball->IsWrapped()) SqueezeSyrup(ball);
}

void PetsCafeSyrupFlower::SqueezeSyrup(Ref<CafeIcecreamBall> ball) {
    squeezeAnimation->Play();
    // The effect also guards the sound: balls passing in quick succession replay the animation,
    // but add no second pop while the effect runs.
    if (!effect->IsPlaying()) {
        effect->Play();
        PropSound::ScenePlayer()->Play("General_Bubble_Pop"_sound);
    }
    // Outside the guard, so a ball gets its flavour even when the effect is already playing.
    ball->SetFlavor(flaovr);
}

void PetsCafeSyrupFlower::PlayAnimation() {
    squeezeAnimation->Play();
}

void PetsCafeSyrupFlower::OnTap() {
    PlayAnimation();
    PropSound::ScenePlayer()->Play("General_Squish"_sound, Self());
}
