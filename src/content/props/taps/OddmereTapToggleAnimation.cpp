/*
 * Taps switch a prop between two states, and animationType decides what the state is. With
 * TogglePlaying it is whether the animator runs; otherwise it is the direction flag, which is
 * flipped before each run. PlaySound then gets the new state.
 */
#include "content/props/taps/OddmereTapToggleAnimation.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"

void OddmereTapToggleAnimation::Describe(Type<OddmereTapToggleAnimation>& type) {
    using Tap = OddmereTapToggleAnimation;
    type.Base<Component>()
        .Required("touchReceiver", &Tap::touchReceiver)
        .Required("animator", &Tap::animator)
        .Optional("normalRender", &Tap::normalRender)
        .Optional("animationType", &Tap::animationType)
        .Optional("soundName", &Tap::soundName)
        .Optional("inverseSoundName", &Tap::inverseSoundName);
}

void OddmereTapToggleAnimation::Initialize() {
    touchReceiver->OnTouchAndRelease.Bind(this, &OddmereTapToggleAnimation::HandleOnTouchAndRelease);
    TogglePlayRender(false);
}

void OddmereTapToggleAnimation::HandleOnTouchAndRelease() {
    if (animationType == AnimationType::TogglePlaying) {
        const bool on = !animator->IsPlaying();
        if (on)
            animator->Restart();
        else
            animator->Stop();
        TogglePlayRender(on);
        PlaySound(on);
    } else if (!animator->IsPlaying()) {
        // Taps during a run do not get here, so the direction cannot change midway. The flag
        // starts as false: the first tap runs with true, the second with false.
        direction = !direction;
        PlaySound(direction);
        animator->SetDirection(direction);
        animator->Restart();
    }
}

void OddmereTapToggleAnimation::TogglePlayRender(bool on) {
    if (!normalRender) return;
    animator->SvgRender()->SetEnabled(on);
    normalRender->SetEnabled(!on);
}

void OddmereTapToggleAnimation::PlaySound(bool on) {
    // Only the looping case needs the handle, since off must stop what on has started.
    if (inverseSoundName)
        PropSound::PlayOnce(on ? soundName : inverseSoundName, Self());
    else if (!on)
        loop.Stop();
    else if (!loop.IsTracked())
        loop.Play(soundName, Self());
}
