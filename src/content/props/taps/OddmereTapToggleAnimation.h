#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/IInitializeable.h"

class QZRaycastReceiver;
class StreetSVGAnimator;
class VectorSprite;

/// A prop with two states: taps play its flip-book forth and back (a lid), or start and stop it (a fan).
class OddmereTapToggleAnimation : public Component, public IInitializeable {
public:
    NESTED_ENUM(AnimationType, ToggleDirection, TogglePlaying);

    static void Describe(Type<OddmereTapToggleAnimation>& type);

    void Initialize() override;

private:
    void HandleOnTouchAndRelease();
    void TogglePlayRender(bool on);
    void PlaySound(bool on);

    Ref<QZRaycastReceiver> touchReceiver;
    Ref<StreetSVGAnimator> animator;
    /// Shown in place of the flip-book while that is not playing.
    Ref<VectorSprite> normalRender;
    AnimationType animationType = AnimationType::ToggleDirection;
    /// Without an inverse sound, the sound runs until it is switched off.
    SoundInfo soundName, inverseSoundName;

    bool direction = false;
    PropSound loop;
};
