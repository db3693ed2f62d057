#pragma once

#include "common/sound/Sound.h"
#include "common/sound/SoundFade.h"

/// One play of a sound, from its start delay to its completion. Once complete it no longer stops, mutes or unmutes.
class SoundEvent {
public:
    /// Starts it. `onComplete` gets the id, once: when the clip runs out or the fade of a stop ends.
    SoundEvent(int id, Sound aSound, Ref<Object> parent, Vec3 position, bool mute, Callback<int> onComplete);

    int EventID() const { return eventID; }
    const std::string& Name() const { return sound.soundInfo.Name(); }
    const Sound& GetSound() const { return sound; }

    void Update();
    void Stop(float fadeout);
    void Mute(float fadeout);
    void UnMute(float fadein);
    void SetVolume(float volume, bool stopFade);
    float GetVolume() const;
    float TargetVolume() const { return targetVolume; }
    bool IsFadingIn() const { return fade.CurrentState() == SoundFade::FadeState::FadeIn; }
    bool IsFadingOut() const { return fade.CurrentState() == SoundFade::FadeState::FadeOut; }
    void SetPitch(float pitch);
    /// The source's own switch, which leaves volume and fades alone.
    void ToggleMute(bool mute);
    void SetNormalizedTime(float normalizedTime);
    float GetNormalizedTime() const;

private:
    void PrepareAudioSource(Vec3 position);
    void OnFadeComplete();
    void CallOnComplete();

    int eventID;
    Sound sound;
    Ref<Object> attachPoint;
    Callback<int> onComplete;
    SoundFade fade;
    float targetVolume;
    /// In real time.
    double startTime;
    bool isDelaying;
    bool isStopping = false;
    bool isComplete = false;
};

/// Ids from 1 up. They never go below 0, so -1 names no sound.
class SoundEventIDGenerator {
public:
    int GetID();

private:
    int curInUseNumber = 0;
};
