/*
 * Keeps a channel for each source that was started and, in the Layout phase of a frame, brings the
 * output's voices in line with them. A step stops outdated voices, then starts or adjusts the
 * audible ones, then moves the sources on and drops the channels that are done. The sources hold
 * the true positions, so the step does its work without an output too.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/PerRun.h"
#include "engine/timing/Time.h"

#include <algorithm>
#include <cmath>

namespace {

/// Nobody takes the names in a window, and a session can last for hours.
constexpr size_t MaxStartedSounds = 4096;
constexpr float SameMomentSeconds = 0.001f;
constexpr float LowestPitch = 0.01f;

const FrameStep step(FramePhase::Layout, [] { AudioMixer::Get().Step(); });

// A muted source loses its voice but still advances, so when unmuted it gets a new voice at the
// position it has reached by then.
bool IsAudible(const Ref<AudioSource>& source) {
    return source && source->IsPlaying() && !source->IsMuted() && source->Volume() > 0;
}

} // namespace

AudioMixer& AudioMixer::Get() {
    return RunValue<AudioMixer>();
}

AudioMixer::AudioMixer() {
    Engine::Current().OnPauseChanged.Add(nullptr, [this](bool paused) {
        // Passed on from here because Step returns early while the engine is paused.
        if (output) output->SetPaused(paused);
    });
}

void AudioMixer::SetOutput(std::unique_ptr<AudioOutput> newOutput) {
    output = std::move(newOutput);
    // A voice has meaning only to the output that made it. With these cleared, the next step
    // starts the audible sources on the new output from their present positions.
    for (Channel& channel : channels) channel.voice.reset();
}

void AudioMixer::Add(Ref<AudioSource> source, std::string soundName) {
    // A source that is played again keeps its channel; its raised break count makes the next step
    // replace the voice.
    if (std::ranges::count(channels, source, &Channel::source) == 0) channels.push_back({source});
    if (startedSounds.size() == MaxStartedSounds) startedSounds.pop_front();
    startedSounds.push_back(std::move(soundName));
}

std::vector<std::string> AudioMixer::TakeStartedSounds() {
    const auto names = std::exchange(startedSounds, {});
    return {names.begin(), names.end()};
}

void AudioMixer::Step() {
    if (Engine::Current().IsPaused()) return;

    // This pass must finish before any voice starts: it clears the voices of vanished sources, and
    // FindBandmate follows the source of every channel that has a voice.
    for (Channel& channel : channels) StopVoiceIfWrong(channel);
    for (Channel& channel : channels)
        if (output && IsAudible(channel.source)) Sound(channel);

    // The voice of a clip that ends here is left to ring out: the device is always a little behind.
    std::erase_if(channels, [](const Channel& channel) {
        // Advancing can end the clip, so whether the channel stays is decided after it.
        if (channel.source && channel.source->IsPlaying()) channel.source->Advance(1.0 / Time::FramesPerSecond);
        return !channel.source || !channel.source->IsPlaying();
    });
}

void AudioMixer::StopVoiceIfWrong(Channel& channel) {
    // A voice implies an output, since SetOutput clears them all, so the output needs no check
    // below.
    if (!channel.voice || (IsAudible(channel.source) && channel.breaks == channel.source->breaks)) return;
    output->Stop(*channel.voice);
    channel.voice.reset();
}

void AudioMixer::Sound(Channel& channel) {
    const AudioSource& source = *channel.source;
    const VoiceSettings settings{std::min(source.volume, 1.f), std::max(source.pitch, LowestPitch), source.loop};
    // When Start gives nothing the channel stays without a voice, and the next step tries again
    // from the newer position.
    if (!channel.voice)
        channel.voice = output->Start(source.clip, source.position, settings, FindBandmate(source));
    else if (settings != channel.settings)
        output->Adjust(*channel.voice, settings);
    channel.settings = settings;
    channel.breaks = source.breaks;
}

/// The device's clock drifts from the engine's. A loop that joins another at the same position must take the
/// position that is heard, or a band would play out of time.
std::optional<Voice> AudioMixer::FindBandmate(const AudioSource& joining) const {
    const auto isNear = [](float a, float b) { return std::abs(a - b) < SameMomentSeconds; };
    for (const Channel& channel : channels) {
        // The joining source has no voice yet, so it cannot match itself.
        if (!channel.voice || !joining.loop) continue;
        const AudioSource& other = *channel.source;
        if (other.loop && other.pitch == joining.pitch && isNear(other.clip.Length(), joining.clip.Length()) &&
            isNear(other.PlayPosition(), joining.PlayPosition()))
            return channel.voice;
    }
    return std::nullopt;
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
    AudioMixer::Get().SetOutput(std::move(output));
}

std::vector<std::string> Audio::TakeStartedSounds() {
    return AudioMixer::Get().TakeStartedSounds();
}
