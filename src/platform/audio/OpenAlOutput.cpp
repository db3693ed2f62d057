/*
 * Plays clips through OpenAL, with one source per voice and one shared buffer per clip. Start does
 * most of the work: it clears ended voices, finds or decodes the clip's buffer, plays a new source
 * and then trims the buffers to their budget. The device opens on another thread, and long clips
 * are decoded on others, so Start returns nothing until both are ready and can succeed when asked
 * again. No OpenAL call for a voice may come before HasDevice has taken over the opened device.
 */
#include "platform/audio/OpenAlOutput.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <list>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/Log.h"
#include "platform/audio/SoundFile.h"

namespace {

/// Longer clips are decoded in the background and join in a few frames late; shorter ones are on time.
constexpr float LongClipSeconds = 4.f;
/// Decoded clips that are not sounding are dropped, the least recently used first, beyond this.
constexpr size_t BufferBudgetBytes = 48 * 1024 * 1024;

// A deferred task counts as ready: wait_for reports it as deferred, not as a timeout, and get then
// runs it on the calling thread.
template <class Value> bool IsReady(const std::future<Value>& future) {
    return future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

/// The open device with its current context.
class SoundDevice {
public:
    // Runs on a background thread. The current context belongs to the whole process, so the game's
    // thread can use it afterwards. On a failure halfway, the destructor releases what was opened.
    static std::unique_ptr<SoundDevice> Open() {
        auto opened = std::make_unique<SoundDevice>();
        opened->device = alcOpenDevice(nullptr);
        if (!opened->device) return nullptr;
        // The game's sound is flat: no virtual room for headphones.
        const std::array<ALCint, 3> attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
        opened->context = alcCreateContext(opened->device, attributes.data());
        if (!opened->context || !alcMakeContextCurrent(opened->context)) return nullptr;
        return opened;
    }

    ~SoundDevice() {
        // A context must not be current when it is destroyed, and a device closes only after its
        // contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    void SetPaused(bool paused) { paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }

private:
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

/// A clip on its way into the device, or already there.
struct ClipBuffer {
    AudioClip clip;
    std::future<AudioSamples> decoding{};
    ALuint name = 0;
    size_t bytes = 0;

    void Fill(const AudioSamples& samples) {
        // The name stays 0, which marks the clip as broken. The entry stays in the list, so it is
        // neither decoded nor logged again.
        if (samples.values.empty()) {
            Log::Error("Cannot decode the sound {}", clip.File().string());
            return;
        }
        bytes = samples.values.size() * sizeof(int16_t);
        alGenBuffers(1, &name);
        alBufferData(name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                     static_cast<ALsizei>(bytes), samples.rate);
    }
};

ALint SourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

void Apply(ALuint source, const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
}

class OpenAlOutput : public AudioOutput {
public:
    ~OpenAlOutput() override {
        // Sources go first, because OpenAL refuses to delete a buffer that a source still holds.
        // The device is a member and so outlives this body.
        for (const auto& [voice, source] : sources) alDeleteSources(1, &source);
        for (const ClipBuffer& buffer : buffers)
            if (buffer.name) alDeleteBuffers(1, &buffer.name);
    }

    std::optional<Voice> Start(const AudioClip& clip, double seconds, const VoiceSettings& settings,
                               std::optional<Voice> inStepWith) override {
        if (!HasDevice()) return std::nullopt;
        DropEndedVoices();
        const ALuint buffer = BufferOf(clip);
        if (!buffer) return std::nullopt;

        ALuint source = 0;
        alGenSources(1, &source);
        if (!source) return std::nullopt;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        Apply(source, settings);
        auto offset = static_cast<float>(seconds);
        // The other voice's present position replaces the given seconds, so both run together. If
        // that voice has ended, the given seconds stand.
        if (inStepWith && sources.contains(*inStepWith)) alGetSourcef(sources[*inStepWith], AL_SEC_OFFSET, &offset);
        alSourcef(source, AL_SEC_OFFSET, offset);
        alSourcePlay(source);

        const Voice voice{++voicesStarted};
        sources[voice] = source;
        // Comes after the new source is listed, so the clip just started counts as sounding and
        // keeps its buffer.
        DropBuffersOverBudget();
        return voice;
    }

    void Adjust(Voice voice, const VoiceSettings& settings) override {
        if (sources.contains(voice)) Apply(sources[voice], settings);
    }

    void Stop(Voice voice) override {
        // Stopping fades out over a few samples; deleting the source now would click.
        if (sources.contains(voice)) alSourceStop(sources[voice]);
    }

    void SetPaused(bool paused) override {
        if (HasDevice()) device->SetPaused(paused);
    }

private:
    bool HasDevice() {
        // get leaves the future invalid, so the result is taken, and a missing device logged, just
        // once.
        if (opening.valid() && IsReady(opening)) {
            device = opening.get();
            if (!device) Log::Info("There is no sound device; playing on in silence.");
        }
        return device != nullptr;
    }

    /// 0 while the clip is being decoded, and for a broken one.
    ALuint BufferOf(const AudioClip& clip) {
        if (const auto known = std::ranges::find(buffers, clip, &ClipBuffer::clip); known != buffers.end()) {
            // Moves the clip to the end as the latest used. A new clip is added there too, so
            // back() below is the right one in each case.
            buffers.splice(buffers.end(), buffers, known);
        } else if (ClipBuffer& added = buffers.emplace_back(ClipBuffer{clip}); clip.File().empty()) {
            added.Fill(clip.Samples());
        } else {
            // A clip of exactly 4 seconds is still deferred, and is decoded by the get below
            // within this same call.
            const auto when = clip.Length() > LongClipSeconds ? std::launch::async : std::launch::deferred;
            added.decoding = std::async(when, DecodeSoundFile, clip.File());
        }

        ClipBuffer& buffer = buffers.back();
        if (buffer.decoding.valid() && IsReady(buffer.decoding)) buffer.Fill(buffer.decoding.get());
        return buffer.name;
    }

    // Covers voices that ran out and those that Stop ended. Their numbers are then unknown, and
    // Adjust and Stop ignore them.
    void DropEndedVoices() {
        std::erase_if(sources, [](const auto& entry) {
            const bool hasEnded = SourceValue(entry.second, AL_SOURCE_STATE) == AL_STOPPED;
            if (hasEnded) alDeleteSources(1, &entry.second);
            return hasEnded;
        });
    }

    void DropBuffersOverBudget() {
        size_t total = 0;
        for (const ClipBuffer& buffer : buffers) total += buffer.bytes;
        // Goes from the least recently used on. With 60 MB in all and a budget of 48, an idle 10
        // goes (50 left), a sounding 8 stays, an idle 6 goes (44 left), and the rest stay. Clips
        // without a name are kept, as dropping one that is still being decoded would wait for its
        // thread.
        buffers.remove_if([&](const ClipBuffer& buffer) {
            if (total <= BufferBudgetBytes || !buffer.name || IsSounding(buffer)) return false;
            total -= buffer.bytes;
            alDeleteBuffers(1, &buffer.name);
            return true;
        });
    }

    bool IsSounding(const ClipBuffer& buffer) const {
        return std::ranges::any_of(sources, [&](const auto& entry) {
            return static_cast<ALuint>(SourceValue(entry.second, AL_BUFFER)) == buffer.name;
        });
    }

    std::future<std::unique_ptr<SoundDevice>> opening = std::async(std::launch::async, SoundDevice::Open);
    std::unique_ptr<SoundDevice> device;
    /// The most recently used last.
    std::list<ClipBuffer> buffers;
    std::map<Voice, ALuint> sources;
    unsigned voicesStarted = 0;
};

} // namespace

std::unique_ptr<AudioOutput> MakeOpenAlOutput() {
    return std::make_unique<OpenAlOutput>();
}
