/*
 * Finds sounds by name among the list's own entries and binds each hit to a pool of audio sources.
 * An entry with a source template gets a pool of its own, kept under its name; the others share
 * one.
 */
#include "common/sound/SoundList.h"

#include "common/sound/Sound.h"

void SoundList::Describe(Type<SoundList>& type) {
    type.Base<Component>()
        .Optional("standardAudioSource", &SoundList::standardAudioSource)
        .Optional("poolSize", &SoundList::poolSize)
        .Optional("sounds", &SoundList::sounds);
}

void SoundList::Initialize(int standardPoolSize) {
    // Only the -1 marker is replaced: after a first call with 10, a later one with 20 changes
    // nothing.
    if (poolSize == PlayersPoolSize) poolSize = standardPoolSize;
    InitializeAudioSourcePools();
}

void SoundList::InitializeAudioSourcePools() {
    // A pool is made once, so that a list that is refilled for each scene does not pile up idle sources.
    if (!sharedPool) sharedPool = std::make_shared<AudioSourcePool>(standardAudioSource, poolSize, Self());
    for (const SoundInfo& sound : sounds)
        if (sound.AudioSourceNotNull() && !ownPools.contains(sound.Name()))
            ownPools[sound.Name()] = std::make_shared<AudioSourcePool>(sound.audioSource, sound.poolSize, Self());
}

SoundInfo SoundList::GetSoundInfo(std::string_view soundName) const {
    const auto found = std::ranges::find(sounds, soundName, &SoundInfo::Name);
    return found == sounds.end() ? SoundInfo() : *found;
}

std::optional<Sound> SoundList::GetSound(std::string_view soundName) {
    const SoundInfo sound = GetSoundInfo(soundName);
    if (!sound) return std::nullopt;
    // SetSounds may have brought new entries since Initialize; without this, `at` would throw for
    // one with its own source.
    InitializeAudioSourcePools();
    return Sound(sound, sound.AudioSourceNotNull() ? ownPools.at(sound.Name()) : sharedPool);
}
