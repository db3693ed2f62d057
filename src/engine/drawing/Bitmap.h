#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Painter;
class Texture;

/// A picture made of pixels: a photo, a video frame, a web page, a screenshot.
class Bitmap {
public:
    /// 0xAARRGGBB with the colours multiplied by alpha; in memory the bytes are blue, green, red, alpha.
    using Pixel = std::uint32_t;

    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    /// A transparent bitmap.
    Bitmap(int width, int height);

    /// Reads the bytes of a PNG or JPEG file. Anything else, and anything larger than MaxSide, gives nothing.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// Returns whether the file could be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool IsEmpty() const { return pixels.empty(); }

    /// Row after row from the top.
    std::span<const Pixel> Pixels() const { return pixels; }
    /// The pixels for writing. What is written shows the next time the bitmap is drawn.
    std::span<Pixel> EditPixels();
    /// Takes a new size and content from rows of `Pixel` that lie `bytesPerRow` apart.
    void Assign(int newWidth, int newHeight, const void* rows, int bytesPerRow);
    /// The colour at a column and a row counted from the top left.
    Color ColorAt(int column, int row) const;

    /// Divides the colours by alpha, for formats that want them so.
    static Pixel Unmultiplied(Pixel pixel);

private:
    friend class Painter;

    /// The painter's copy of the pixels. It is not handed on to a copy of the bitmap, which may change apart.
    struct Upload {
        Upload() = default;
        Upload(const Upload&) {}
        Upload& operator=(const Upload& other) {
            isStale = isStale || this != &other;
            return *this;
        }

        std::shared_ptr<Texture> texture;
        int painterId = 0;
        bool isStale = true;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    mutable Upload upload;
};
