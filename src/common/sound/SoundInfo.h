#pragma once

#include "common/math/RandomList.h"
#include "common/sound/SoundName.h"
#include "engine/Prelude.h"
#include "engine/audio/AudioClip.h"

/// A sound: its clips and how they are played. A value that may be empty; copies draw from one bag of clips.
///
/// Every clip under assets/audio is a sound by its name, with the settings of config/sounds.yaml. In data a sound is
/// that name, or a map that changes it: `{name: Car, looping: false}`, `{name: BGM_Day, audioClips: BGM_Mall}`.
class SoundInfo {
public:
    static void Describe(Type<SoundInfo>& type);

    /// The packaged sound of that name; empty when there is none.
    static SoundInfo Find(std::string_view name);
    /// Throws for an unknown sound.
    static SoundInfo FromData(const Data& data);
    Data ToData() const { return name; }

    SoundInfo() = default;
    SoundInfo(std::string name, std::vector<AudioClip> clips);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SoundInfo& other) const { return name == other.name; }
    const std::string& Name() const { return name; }
    const std::vector<AudioClip>& AudioClips() const { return audioClips; }

    /// Every clip once, in random order, before any repeats. Empty without clips.
    AudioClip GetAudioClip() const;
    float GetVolume() const { return customVolume ? volume : 1; }
    float GetRandomPitch() const { return Random::Range(minPitch, maxPitch); }
    bool AudioSourceNotNull() const { return bool(audioSource); }

    bool looping = false;
    /// Seconds of real time.
    float delayAtStart = 0;
    // In data, each of these three switches comes on by itself when one of its values is given.
    bool fading = false;
    float fadeInTime = 0, fadeOutTime = 0;
    bool customVolume = false;
    float volume = 1;
    bool randomPitch = false;
    float minPitch = 1, maxPitch = 1;
    /// With this, the sound has a pool of sources of its own.
    Template audioSource;
    int poolSize = 0;

private:
    void Apply(const Data& settings);

    std::string name;
    std::vector<AudioClip> audioClips;
    std::shared_ptr<RandomList<AudioClip>> randomAudioClips;
};
