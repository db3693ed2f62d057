#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/IInitializeable.h"

/// One sound for wiring to play, with a guard against repeats.
class StreetSoundHelper : public Component, public IInitializeable {
public:
    static void Describe(Type<StreetSoundHelper>& type);

    void Initialize() override;
    void PlaySound();
    /// Then holds the sound back until it has not been asked for in this way for `interval` seconds.
    void PlaySound(float interval);
    void PlayDelaySound(float delayTime);
    void StopSound();

private:
    SoundInfo soundName;
    bool isItem = true;
    bool allowDuplicate = true;
    float fadeOut = SoundPlayer::DefaultFade;
    bool playOnStart = false;

    PropSound sound;
    float silentUntil = 0;
};
