#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/IInitializeable.h"

class EffectController;

/// Switches objects on and off, with sounds and an effect: those of `gameobjectList`, or else its own.
class ToggleActiveHelper : public Component, public IInitializeable {
public:
    static void Describe(Type<ToggleActiveHelper>& type);

    void Initialize() override;
    virtual void Toggle();
    /// Back to the authored state.
    void Reset() { SetGameObjectsActive(isActiveInDefaultState.value_or(isActive)); }
    /// Without sound or effect.
    void SetGameObjectsActive(bool active);
    bool IsActive() const { return isActive; }

private:
    bool isActive = false;
    std::vector<Ref<Object>> gameobjectList;
    /// It is a prop, and so sounds on the scene's player.
    bool isStaticItem = false;
    bool isLoopSound = false;
    SoundInfo activeSoundName, inactiveSoundName;
    /// The seconds in which a prop's loop fades.
    float fadeout = SoundPlayer::DefaultFade;
    Ref<EffectController> effectController;

    std::optional<bool> isActiveInDefaultState;
    PropSound sound;
};

/// The switch comes after a delay, and silently.
class ToggleDelayActiveHelper : public ToggleActiveHelper {
public:
    static void Describe(Type<ToggleDelayActiveHelper>& type);

    void Toggle() override;
    bool IsSettingActive() const { return bool(switchOn); }
    bool IsSettingDisactive() const { return bool(switchOff); }

private:
    float delayActiveTime = 0;
    float delayDisactiveTime = 0;

    Pending switchOn, switchOff;
};
