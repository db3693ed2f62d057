/*
 * Turns packaged files, files on disk and raw samples into handles that share one recording each.
 * Lookups by name go through a catalogue that is built on first use and holds names and paths; a
 * length is read from the file when it is first asked for and then kept. Handles are equal when
 * they share a recording, so two made separately from the same file differ.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/audio/OggLength.h"
#include "engine/base/Log.h"
#include "engine/data/Data.h"

#include <fmt/core.h>
#include <map>

namespace fs = std::filesystem;

struct AudioClip::Recording {
    std::string name{};
    fs::path file{};
    AudioSamples samples{};
    /// Measured when first asked for, so that listing the clips opens no file.
    mutable std::optional<float> length{};
};

/// The packaged clips. They never change, so all runs of a process share one list.
class AudioCatalogue {
public:
    static const AudioCatalogue& Get() {
        static const AudioCatalogue catalogue;
        return catalogue;
    }

    AudioCatalogue() {
        for (const Assets::File& file : Assets::List("audio", ".ogg")) {
            const AudioClip& clip = clips.emplace_back(AudioClip::Unmeasured(file.fullPath));
            // emplace leaves a key that is already there, so of two files with the same stem the
            // first in the list gets the short name. The later one can still be found by its path.
            byName.emplace(clip.Name(), clip);
            // "audio/music/Street.ogg" gets the key "music/Street". For a file directly in audio
            // this key equals the stem, and the second emplace changes nothing.
            byName.emplace(fs::path(file.path).lexically_relative("audio").replace_extension().string(), clip);
        }
    }

    std::vector<AudioClip> clips;
    std::map<std::string, AudioClip, std::less<>> byName;
};

namespace {

const AssetCheck check("sounds", [] {
    for (const AudioClip& clip : AudioClip::All()) {
        if (clip.Length() == 0) Log::Error("{}: not an Ogg Vorbis file", clip.File().string());
        // Find gives the handle that was stored first under the name, so a clip that came second
        // sees another recording here.
        if (const AudioClip first = AudioClip::Find(clip.Name()); first != clip)
            Log::Error("{}: the name is taken by {}", clip.File().string(), first.File().string());
    }
});

} // namespace

AudioClip AudioClip::Find(std::string_view name) {
    const auto& byName = AudioCatalogue::Get().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? AudioClip() : found->second;
}

std::vector<AudioClip> AudioClip::Variants(std::string_view name) {
    std::vector<AudioClip> takes;
    if (const AudioClip only = Find(name)) takes.push_back(only);
    // The numbers must run on from 1: with Name.1 and Name.3 the search ends at 2 and Name.3 is
    // left out.
    for (int number = 1; const AudioClip take = Find(fmt::format("{}.{}", name, number)); ++number)
        takes.push_back(take);
    return takes;
}

std::vector<AudioClip> AudioClip::All() {
    return AudioCatalogue::Get().clips;
}

AudioClip AudioClip::FromFile(const fs::path& file) {
    const AudioClip clip = Unmeasured(file);
    return clip.Length() > 0 ? clip : AudioClip();
}

AudioClip AudioClip::FromSamples(std::string name, AudioSamples samples) {
    if (samples.values.empty()) return {};
    // The values of all channels are counted together: 88200 values in 2 channels at a rate of
    // 44100 last 1 second. This has to come before the samples are moved away below.
    const float length =
        static_cast<float>(samples.values.size()) / static_cast<float>(samples.channels * samples.rate);
    return AudioClip(std::make_shared<Recording>(
        Recording{.name = std::move(name), .samples = std::move(samples), .length = length}));
}

AudioClip AudioClip::FromData(const Data& data) {
    if (data.IsNull()) return {};
    AudioClip clip = Find(data.AsText());
    if (!clip) data.Reject(fmt::format("there is no sound '{}'", data.AsText()));
    if (clip.Length() == 0) data.Reject(fmt::format("{} is no Ogg Vorbis file", clip.File().string()));
    return clip;
}

Data AudioClip::ToData() const {
    return recording ? Data(Name()) : Data();
}

AudioClip AudioClip::Unmeasured(const fs::path& file) {
    return AudioClip(std::make_shared<Recording>(Recording{.name = file.stem().string(), .file = file}));
}

const AudioClip::Recording& AudioClip::Get() const {
    // Stands in for the recording of an empty handle. Its length is set, so Length() does not go
    // looking for a file.
    static const Recording silence{.length = 0.f};
    return recording ? *recording : silence;
}

const std::string& AudioClip::Name() const {
    return Get().name;
}

std::string AudioClip::SoundName() const {
    const std::string& name = Name();
    // In "Munch.2" the last character that is no digit is the dot at 5, which leaves "Munch".
    // "Level2" stays whole because a letter comes before its number.
    const size_t beforeNumber = name.find_last_not_of("0123456789");
    return beforeNumber != std::string::npos && name[beforeNumber] == '.' ? name.substr(0, beforeNumber) : name;
}

float AudioClip::Length() const {
    const Recording& data = Get();
    // A failed reading is stored as 0, so a broken file is not opened again at each call.
    if (!data.length) data.length = static_cast<float>(ReadOggLength(data.file).value_or(0));
    return *data.length;
}

const fs::path& AudioClip::File() const {
    return Get().file;
}

const AudioSamples& AudioClip::Samples() const {
    return Get().samples;
}
