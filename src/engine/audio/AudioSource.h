#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/objects/Component.h"

/// Plays one clip at a time. Its position follows the engine's real clock and stands still while the app is
/// paused, so it behaves alike with and without a sound device, muted or not. Deactivating it stops it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// From the start, or from where it was sought to while stopped. Does nothing without a clip or while inactive.
    /// `soundName` is what `Audio::TakeStartedSounds` reports, when that is not the clip's own name.
    void Play(std::string_view soundName = {});
    void Stop();
    /// True from Play until Stop or the end of a clip that does not loop.
    bool IsPlaying() const { return isPlaying; }

    const AudioClip& Clip() const { return clip; }
    /// Stops what is playing.
    void SetClip(AudioClip newClip);

    /// In [0, 1].
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    /// 2 is an octave higher, and over in half the time.
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch) { pitch = newPitch; }
    bool IsLooping() const { return loop; }
    void SetLooping(bool on) { loop = on; }
    bool IsMuted() const { return mute; }
    void SetMuted(bool on) { mute = on; }

    /// Seconds into the clip.
    float PlayPosition() const { return float(position); }
    void Seek(float seconds);

    void OnDeactivated() override { Stop(); }

private:
    friend class AudioMixer;

    void Advance(double seconds);

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    bool isPlaying = false;
    double position = 0;
    /// Counts each play, stop and seek: after any of them the voice that sounded is wrong.
    unsigned breaks = 0;
};
