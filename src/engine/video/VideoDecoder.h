#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <functional>
#include <memory>

class Bitmap;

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
    virtual int Advance(double seconds, Bitmap& frame) = 0;
};
