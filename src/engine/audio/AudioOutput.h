#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>

/// Names one sound that an `AudioOutput` is making.
enum class Voice : unsigned {};

struct VoiceSettings {
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// The loudspeaker. It only follows the audio sources: no timing in the game depends on it.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Sounds the clip from `seconds` on, or from wherever the voice `inStepWith` has got to.
    /// Nothing when it cannot yet; it is then asked again in the next frame.
    virtual std::optional<Voice> Start(const AudioClip& clip, double seconds, const VoiceSettings& settings,
                                       std::optional<Voice> inStepWith) = 0;
    /// A voice that is never stopped ends by itself with its clip. Calls for an ended voice are ignored.
    virtual void Adjust(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;

    /// Holds every voice where it is, in silence.
    virtual void SetPaused(bool paused) = 0;
};
