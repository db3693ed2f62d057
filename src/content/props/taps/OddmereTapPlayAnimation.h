#pragma once

#include "common/sound/SoundInfo.h"
#include "core/scenes/objects/IInitializeable.h"

class ClipPlayer;
class EffectController;
class QZRaycastReceiver;
class StreetSVGAnimator;

/// A prop that answers a tap with its flip-book or its clip, a sound and an effect.
class OddmereTapPlayAnimation : public Component, public IInitializeable {
public:
    NESTED_ENUM(AnimationMode, PlayOnlyWhenIdle, AlwayReplay);

    static void Describe(Type<OddmereTapPlayAnimation>& type);

    void Initialize() override;

private:
    void HandleOnTouchAndRelease();

    Ref<QZRaycastReceiver> touchReceiver;
    Ref<StreetSVGAnimator> animator;
    Ref<ClipPlayer> animation;
    AnimationMode animationMode = AnimationMode::PlayOnlyWhenIdle;
    SoundInfo touchSoundName;
    Ref<EffectController> effect;
};
