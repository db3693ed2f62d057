/*
 * Decodes a sound file block by block into 16-bit samples, with the channels interleaved as the
 * library delivers them.
 */
#include "platform/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <sndfile.h>

AudioSamples DecodeSoundFile(const std::filesystem::path& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_READ, &info), &sf_close);
    if (!sound || info.channels > 2) return {};

    // Read as floats: a lossy file can overshoot full scale, and the library's own conversion wraps round.
    AudioSamples samples{.rate = info.samplerate, .channels = info.channels};
    std::array<float, 4096> block;
    constexpr float FullScale = std::numeric_limits<int16_t>::max();
    // The count is in single values, not frames, and 4096 divides evenly by one or two channels.
    // Zero ends the loop. A value of 1.2 is clamped to 1 and stored as 32767, and -1 becomes
    // -32767.
    while (const sf_count_t count = sf_read_float(sound.get(), block.data(), block.size())) {
        std::transform(block.begin(), block.begin() + count, std::back_inserter(samples.values),
                       [](float value) { return static_cast<int16_t>(std::clamp(value, -1.f, 1.f) * FullScale); });
    }
    return samples;
}
