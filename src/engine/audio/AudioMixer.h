#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/base/Ref.h"

#include <deque>

class AudioSource;

/// The engine's side of audio sources: once a frame it brings the output in line with them and moves them on.
/// So a sound starts with the volume and position that it has at the end of its first frame.
class AudioMixer {
public:
    static AudioMixer& Get();
    AudioMixer();

    void SetOutput(std::unique_ptr<AudioOutput> newOutput);
    void Add(Ref<AudioSource> source, std::string soundName);
    std::vector<std::string> TakeStartedSounds();
    void Step();

private:
    struct Channel {
        Ref<AudioSource> source;
        std::optional<Voice> voice{};
        VoiceSettings settings{};
        unsigned breaks = 0;
    };

    void StopVoiceIfWrong(Channel& channel);
    void Sound(Channel& channel);
    std::optional<Voice> FindBandmate(const AudioSource& joining) const;

    std::unique_ptr<AudioOutput> output;
    std::vector<Channel> channels;
    std::deque<std::string> startedSounds;
};
