/*
 * Passes touches to its owner and plays what the owner asks for. It decides nothing itself: the
 * callback given to Setup is expected to check IsBusy and then call PlayAnimation or
 * PlayBusyHintAnimation.
 */
#include "areas/pets/egg_road/PetsHatchPatternTrigger.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/animation/ClipPlayer.h"

void PetsHatchPatternTrigger::Describe(Type<PetsHatchPatternTrigger>& type) {
    type.Base<Component>()
        .Required("pattern", &PetsHatchPatternTrigger::pattern)
        .Optional("animator", &PetsHatchPatternTrigger::animator)
        .Optional("effect", &PetsHatchPatternTrigger::effect)
        .Required("busyAnimation", &PetsHatchPatternTrigger::busyAnimation);
}

void PetsHatchPatternTrigger::Setup(Callback<Ref<PetsHatchPatternTrigger>> callback) {
    OnTouch = std::move(callback);
    // Inactive children are searched too, so a receiver that is switched off during setup is still
    // bound. There must be one.
    GetInChildren<QZRaycastReceiver>(Inactive::Include)->OnTouch.Bind(this, &PetsHatchPatternTrigger::HandleTouch);
}

void PetsHatchPatternTrigger::HandleTouch() {
    if (OnTouch) OnTouch(this);
}

bool PetsHatchPatternTrigger::IsBusy() const {
    // Without an animator the trigger never counts as busy, even while its effect plays.
    return animator && animator->IsPlaying();
}

void PetsHatchPatternTrigger::PlayAnimation() {
    if (animator) animator->Restart();
    if (effect) effect->Play();
    PropSound::ScenePlayer()->Play("EnchantedCafe_Egg_Spray"_sound, Self());
}

void PetsHatchPatternTrigger::PlayBusyHintAnimation() {
    busyAnimation->Play();
}
