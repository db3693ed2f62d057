/*
 * A tap plays one clip and schedules the return to the idle clip; both steps are also offered as
 * actions, so data can start either without a tap.
 */
#include "content/props/taps/OddmereTapPlayStagioAnimation.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "engine/animation/ClipPlayer.h"

void OddmereTapPlayStagioAnimation::Describe(Type<OddmereTapPlayStagioAnimation>& type) {
    using Tap = OddmereTapPlayStagioAnimation;
    type.Base<Component>()
        .Required("touchReceiver", &Tap::touchReceiver)
        .Derived("animation", &Tap::animation)
        .Optional("touchSoundName", &Tap::touchSoundName)
        .Derived("effect", &Tap::effect)
        .Optional("idleName", &Tap::idleName)
        .Optional("tapName", &Tap::tapName)
        .Action("PlayTapAnimation", &Tap::PlayTapAnimation)
        .Action("PlayIdleAnimation", &Tap::PlayIdleAnimation);
}

void OddmereTapPlayStagioAnimation::Initialize() {
    touchReceiver->OnTouchAndRelease.Bind(this, &OddmereTapPlayStagioAnimation::PlayTapAnimation);
}

void OddmereTapPlayStagioAnimation::PlayTapAnimation() {
    // A call during the tap clip neither restarts it nor schedules another return to idle, but it
    // can still start the effect below.
    if (animation && !animation->IsPlaying(tapName)) {
        animation->Play(tapName);
        PropSound::PlayOnce(touchSoundName, Self());
        // The wait is the tap clip's own length, so a clip of another length needs no other
        // setting here.
        CallAfter(animation->GetClip(tapName).length, {this, &OddmereTapPlayStagioAnimation::PlayIdleAnimation});
    }
    if (effect && !effect->IsPlaying()) effect->Play();
}

void OddmereTapPlayStagioAnimation::PlayIdleAnimation() {
    if (animation) animation->Play(idleName);
    PropSound::PlayOnce(touchSoundName, Self());
}
