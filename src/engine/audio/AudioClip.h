#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Data;

/// Decoded sound, with the channels interleaved.
struct AudioSamples {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> values{};
};

/// A recording, as a handle that is cheap to copy. It is empty when made by default or not found.
/// As a field in data it is written as its name, and an unknown name is an error.
class AudioClip {
public:
    AudioClip() = default;

    /// By the file stem of an .ogg anywhere under assets/audio, or by its path below that folder
    /// without the extension ("music/Street").
    static AudioClip Find(std::string_view name);
    /// The takes of one sound: Name.ogg, or Name.1.ogg, Name.2.ogg and so on. None when it is unknown.
    static std::vector<AudioClip> Variants(std::string_view name);
    /// Every packaged clip, in the order of their paths.
    static std::vector<AudioClip> All();

    /// Any Ogg Vorbis file on the disk.
    static AudioClip FromFile(const std::filesystem::path& file);
    static AudioClip FromSamples(std::string name, AudioSamples samples);

    static AudioClip FromData(const Data& data);
    Data ToData() const;

    explicit operator bool() const { return recording != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// "Munch.2".
    const std::string& Name() const;
    /// The name without the number of the take: "Munch".
    std::string SoundName() const;
    /// In seconds; 0 for an empty handle and for a broken file.
    float Length() const;

    /// A clip has either a file or samples.
    const std::filesystem::path& File() const;
    const AudioSamples& Samples() const;

private:
    struct Recording;

    explicit AudioClip(std::shared_ptr<const Recording> recording) : recording(std::move(recording)) {}
    const Recording& Get() const;
    static AudioClip Unmeasured(const std::filesystem::path& file);

    friend class AudioCatalogue;

    std::shared_ptr<const Recording> recording;
};
