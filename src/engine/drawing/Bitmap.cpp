/*
 * Holds a picture's pixels and marks the painter's copy as stale whenever they are replaced or
 * handed out for writing.
 */
#include "engine/drawing/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <stdexcept>

Bitmap::Bitmap(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a bitmap cannot have a negative size");
    // Widened before multiplying, so that the product does not overflow an int.
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so a failed write shows in the state read below.
    stream.close();
    return stream.good();
}

std::span<Bitmap::Pixel> Bitmap::EditPixels() {
    // Set when the span is handed out, not when it is written to, so ask for the pixels anew for
    // each round of changes.
    upload.isStale = true;
    return pixels;
}

void Bitmap::Assign(int newWidth, int newHeight, const void* rows, int bytesPerRow) {
    if (newWidth != width || newHeight != height) *this = Bitmap(newWidth, newHeight);
    upload.isStale = true;
    if (IsEmpty()) return;
    const auto* source = static_cast<const std::byte*>(rows);
    // Rows are copied singly because the source may pad them: at width 3 a row has 12 bytes,
    // though `bytesPerRow` may be 16.
    for (std::ptrdiff_t row = 0; row < height; ++row)
        std::memcpy(pixels.data() + row * width, source + row * bytesPerRow, width * sizeof(Pixel));
}

Color Bitmap::ColorAt(int column, int row) const {
    if (column < 0 || column >= width || row < 0 || row >= height) throw std::out_of_range("no such pixel");
    const Pixel pixel = Unmultiplied(pixels[static_cast<std::size_t>(row) * width + column]);
    const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xff) / 255.f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

Bitmap::Pixel Bitmap::Unmultiplied(Pixel pixel) {
    const Pixel alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [=](int shift) {
        // Adding half of alpha rounds to the nearest: red 64 at alpha 128 gives (16320 + 64) / 128
        // = 128.
        return std::min<Pixel>(255, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}
