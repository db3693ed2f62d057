#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

/// One picture of a video: rows from the top, four bytes (red, green, blue, alpha) to a pixel.
struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// An open video file. Every operation throws when the file turns out to be broken.
class VideoDecoder {
public:
    using Opener = std::function<std::unique_ptr<VideoDecoder>(const std::filesystem::path& file)>;

    virtual ~VideoDecoder() = default;

    /// In seconds.
    virtual double Length() const = 0;
    /// The whole first sound track; no samples when there is none.
    virtual AudioSamples ReadSound() = 0;

    virtual void Seek(double seconds) = 0;
    /// Brings `frame` to the picture that is due at `seconds`. Returns how many pictures became due
    /// since the last call: 0 leaves `frame` as it is, and more than 1 means that some were never shown.
    virtual int Advance(double seconds, VideoFrame& frame) = 0;
};
