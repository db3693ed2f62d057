/*
 * Ties a tap to three independent answers, a flip-book, a clip and an effect, where each is
 * skipped if its reference is empty and the touch sound goes with the first two.
 */
#include "content/props/taps/OddmereTapPlayAnimation.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/animation/ClipPlayer.h"

void OddmereTapPlayAnimation::Describe(Type<OddmereTapPlayAnimation>& type) {
    using Tap = OddmereTapPlayAnimation;
    type.Base<Component>()
        .Required("touchReceiver", &Tap::touchReceiver)
        .Derived("animator", &Tap::animator)
        .Derived("animation", &Tap::animation)
        .Optional("animationMode", &Tap::animationMode)
        .Optional("touchSoundName", &Tap::touchSoundName)
        .Derived("effect", &Tap::effect);
}

void OddmereTapPlayAnimation::Initialize() {
    touchReceiver->OnTouchAndRelease.Bind(this, &OddmereTapPlayAnimation::HandleOnTouchAndRelease);
}

void OddmereTapPlayAnimation::HandleOnTouchAndRelease() {
    const bool always = animationMode == AnimationMode::AlwayReplay;
    if (animator && (always || !animator->IsPlaying())) {
        animator->Restart();
        PropSound::PlayOnce(touchSoundName, Self());
    }
    if (animation && (always || !animation->IsPlaying())) {
        // Stopped before it is played, because with AlwayReplay the clip may still be running at
        // this point.
        animation->Stop();
        animation->Play();
        PropSound::PlayOnce(touchSoundName, Self());
    }
    // The mode has no say here: even with AlwayReplay a running effect is left alone.
    if (effect && !effect->IsPlaying()) effect->Play();
}
