#pragma once

#include "engine/base/Ref.h"

class AudioSource;

/// Moves the volume of an audio source. Each operation answers whether the fade ended in it.
class SoundFade {
public:
    enum class FadeState { None, FadeIn, FadeOut };

    explicit SoundFade(Ref<AudioSource> source) : targetAudioSource(source) {}

    bool FadeIn(float targetVol, float duration);
    bool FadeOut(float duration);
    bool Update();
    /// Ends a running fade where it is.
    void Stop() { doFade = false; }

    /// The direction of the last fade begun.
    FadeState CurrentState() const { return curState; }
    /// Seconds; 0 when no fade runs.
    float TimeLeft() const;

private:
    bool InitFade(float targetVol, float duration);
    bool Write();

    Ref<AudioSource> targetAudioSource;
    /// Volume a second.
    float fadeSpeed = 0;
    float targetVolume = 0;
    /// What is left of the way to the target.
    float volumeDiff = 0;
    bool doFade = false;
    FadeState curState = FadeState::None;
};
