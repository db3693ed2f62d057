#include "engine/drawing/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <mutex>
#include <ranges>
#include <stdexcept>

namespace {

/// The pixels of large bitmaps that went, for those that come: the tiles of pictures come and go by the hundred when a
/// location is entered, each on one thread and let go on another, and a block this large is mapped from the system
/// on its own, with a fault for each of its pages when it is new and a flush of every core when it goes back.
class SparePixels {
public:
    using Pixels = std::vector<Bitmap::Pixel>;

    /// So many transparent pixels.
    Pixels Take(std::size_t count) {
        if (count * sizeof(Bitmap::Pixel) >= LeastBytes) {
            const std::scoped_lock lock(mutex);
            const auto fits = [&](const Pixels& spare) {
                return spare.capacity() >= count && spare.capacity() <= MaxGrowth * count;
            };
            auto fitting = kept | std::views::filter(fits);
            if (const auto best = std::ranges::min_element(fitting, {}, &Pixels::capacity).base(); best != kept.end()) {
                Pixels pixels = std::move(*best);
                kept.erase(best);
                bytes -= pixels.capacity() * sizeof(Bitmap::Pixel);
                pixels.assign(count, 0);
                return pixels;
            }
        }
        return Pixels(count);
    }

    /// Keeps what fits; the rest the caller frees.
    void Give(Pixels& pixels) noexcept {
        const std::size_t size = pixels.capacity() * sizeof(Bitmap::Pixel);
        if (size < LeastBytes || size > MostBytes) return;
        const std::scoped_lock lock(mutex);
        if (bytes + size > BudgetBytes) return;
        try {
            kept.push_back(std::move(pixels));
            bytes += size;
        } catch (const std::bad_alloc&) {
        }
    }

private:
    static constexpr std::size_t LeastBytes = 256 << 10;
    /// A stand-in's large tiles are few, and would crowd out the many of the views.
    static constexpr std::size_t MostBytes = 4 << 20;
    static constexpr std::size_t BudgetBytes = 8 << 20;
    static constexpr std::size_t MaxGrowth = 2;

    std::mutex mutex;
    std::vector<Pixels> kept;
    std::size_t bytes = 0;
};

/// Never destroyed, so that bitmaps that outlive the statics still find it.
SparePixels& Spares() {
    static auto* spares = new SparePixels;
    return *spares;
}

} // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a bitmap cannot have a negative size");
    pixels = Spares().Take(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this == &other) return *this;
    Spares().Give(pixels);
    width = other.width;
    height = other.height;
    pixels = std::move(other.pixels);
    upload = other.upload;
    return *this;
}

Bitmap::~Bitmap() {
    Spares().Give(pixels);
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    stream.close();
    return stream.good();
}

std::span<Bitmap::Pixel> Bitmap::EditPixels() {
    upload.isStale = true;
    return pixels;
}

void Bitmap::Assign(int newWidth, int newHeight, const void* rows, int bytesPerRow) {
    if (newWidth != width || newHeight != height) *this = Bitmap(newWidth, newHeight);
    upload.isStale = true;
    if (IsEmpty()) return;
    const auto* source = static_cast<const std::byte*>(rows);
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
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [=](int shift) {
        return std::min<Pixel>(255, ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}
