#pragma once

#include "common/sound/SoundInfo.h"
#include "core/scenes/objects/IInitializeable.h"

class ClipPlayer;
class EffectController;
class QZRaycastReceiver;

/// A prop that leaves its idle clip for another when it is tapped, and then goes back to it.
class OddmereTapPlayStagioAnimation : public Component, public IInitializeable {
public:
    static void Describe(Type<OddmereTapPlayStagioAnimation>& type);

    void Initialize() override;
    void PlayTapAnimation();
    void PlayIdleAnimation();

private:
    Ref<QZRaycastReceiver> touchReceiver;
    Ref<ClipPlayer> animation;
    SoundInfo touchSoundName;
    Ref<EffectController> effect;
    std::string idleName = "idle";
    std::string tapName = "tap";
};
