/*
 * Keeps the playing state and position of a source, while the mixer makes it heard. Play registers
 * the source with the mixer, which then calls Advance once a step until it stops playing. A raised
 * break count tells the mixer that its voice is outdated.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Optional("clip", &AudioSource::clip)
        .Optional("volume", &AudioSource::volume)
        .Optional("pitch", &AudioSource::pitch)
        .Optional("loop", &AudioSource::loop)
        .Optional("mute", &AudioSource::mute);
}

void AudioSource::Play(std::string_view soundName) {
    if (!clip || !IsActiveAndEnabled()) return;
    if (isPlaying) position = 0;
    isPlaying = true;
    ++breaks;
    AudioMixer::Get().Add(this, soundName.empty() ? clip.SoundName() : std::string(soundName));
}

void AudioSource::Stop() {
    isPlaying = false;
    position = 0;
    ++breaks;
}

void AudioSource::SetClip(AudioClip newClip) {
    Stop();
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
    volume = std::clamp(newVolume, 0.f, 1.f);
}

void AudioSource::Seek(float seconds) {
    position = seconds > 0 ? std::min(seconds, clip.Length()) : 0;
    ++breaks;
}

void AudioSource::Advance(double seconds) {
    const double length = clip.Length();
    position += seconds * std::max(pitch, 0.f);
    if (position < length) return;
    // A loop keeps what it overshot: 2.01 in a clip of 2 seconds becomes 0.01. The break count
    // stays as it is, so the voice loops on undisturbed.
    isPlaying = loop && length > 0;
    position = isPlaying ? std::fmod(position, length) : 0;
}
