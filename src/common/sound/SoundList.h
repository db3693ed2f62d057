#pragma once

#include "common/sound/SoundInfo.h"

class AudioSourcePool;
struct Sound;

/// Sounds that a player prefers to the packaged ones of the same names.
class SoundList : public Component {
public:
    static constexpr int PlayersPoolSize = -1;

    static void Describe(Type<SoundList>& type);

    /// May run again, as after SetSounds.
    void Initialize(int standardPoolSize);
    int PoolSize() const { return poolSize; }
    const std::vector<SoundInfo>& Sounds() const { return sounds; }
    void SetSounds(std::vector<SoundInfo> newSounds) { sounds = std::move(newSounds); }

    /// The first of that name, or an empty one.
    SoundInfo GetSoundInfo(std::string_view soundName) const;
    /// That sound with an audio source taken for it.
    std::optional<Sound> GetSound(std::string_view soundName);

private:
    void InitializeAudioSourcePools();

    Template standardAudioSource;
    int poolSize = PlayersPoolSize;
    std::vector<SoundInfo> sounds;
    std::shared_ptr<AudioSourcePool> sharedPool;
    std::map<std::string, std::shared_ptr<AudioSourcePool>> ownPools;
};
