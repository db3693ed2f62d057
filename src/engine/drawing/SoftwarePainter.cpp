/*
 * Rasterises triangles on the processor into a bitmap of ARGB pixels whose colours are already
 * multiplied by alpha. BeginOffscreen makes the target and EndOffscreen moves it out, leaving an
 * empty one, so drawing belongs between the two. DrawTriangles takes the indices in threes, and
 * DrawTriangle walks the rows of each triangle, samples the texture, tints it and blends the
 * result over the target. Positions grow upwards while the bitmap's rows run from the top, so rows
 * are flipped on writing.
 */
#include "engine/drawing/SoftwarePainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Pixel = Bitmap::Pixel;

/// Keeps its size once made, as a texture on a graphics card does.
struct MemoryTexture final : Texture {
    bool Update(const Bitmap& source) override {
        // The first update sets the size for good. Later ones must fit inside it and overwrite
        // only the top left part, leaving the other pixels as they were.
        if (bitmap.IsEmpty()) {
            bitmap = source;
            return true;
        }
        if (source.Width() > bitmap.Width() || source.Height() > bitmap.Height()) return false;
        const auto from = source.Pixels();
        const auto to = bitmap.EditPixels();
        for (int y = 0; y < source.Height(); ++y)
            std::ranges::copy(from.subspan(std::size_t(y) * std::size_t(source.Width()), std::size_t(source.Width())),
                              to.begin() + std::ptrdiff_t(y) * bitmap.Width());
        return true;
    }
    glm::ivec2 Size() const override { return {bitmap.Width(), bitmap.Height()}; }

    Bitmap bitmap;
};

/// Multiplies all four channels by `factor` / 256, two at a time.
Pixel Scaled(Pixel pixel, Pixel factor) {
    // Two channels share one word with eight free bits above each, so a factor of up to 256 can't
    // carry into the neighbour: 255 * 256 still fits in 16 bits. The odd channels are shifted down
    // first, and the multiplication brings them back into place.
    return ((pixel & 0x00ff00ff) * factor >> 8 & 0x00ff00ff) | ((pixel >> 8 & 0x00ff00ff) * factor & 0xff00ff00);
}

/// From `a` at weight 0 to `b` at 256.
Pixel Mixed(Pixel a, Pixel b, Pixel weight) {
    // The weights add up to 256, so each channel's sum stays within 16 bits, as in Scaled.
    const Pixel even = (a & 0x00ff00ff) * (256 - weight) + (b & 0x00ff00ff) * weight;
    const Pixel odd = (a >> 8 & 0x00ff00ff) * (256 - weight) + (b >> 8 & 0x00ff00ff) * weight;
    return (even >> 8 & 0x00ff00ff) | (odd & 0xff00ff00);
}

Pixel Tinted(Pixel pixel, Pixel tint) {
    const auto channel = [=](int shift) {
        // Adding 127 rounds to the nearest value, and a tint of 255 leaves the channel unchanged.
        return ((pixel >> shift & 0xff) * (tint >> shift & 0xff) + 127) / 255 << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

/// From red, green, blue and alpha between 0 and 255.
Pixel Multiplied(glm::vec4 color) {
    // Keeps each channel within its byte, as a value outside the range would spill into its
    // neighbours when shifted.
    color = glm::clamp(color, 0.f, 255.f);
    const auto byte = [](float value) { return static_cast<Pixel>(std::lrint(value)); };
    const float alpha = color.a / 255.f;
    // Red 200 at alpha 128 becomes 200 * 128 / 255, which rounds to 100.
    return byte(color.a) << 24 | byte(color.r * alpha) << 16 | byte(color.g * alpha) << 8 | byte(color.b * alpha);
}

/// A texel position in 24.8 fixed point, from a coordinate that is never negative.
int ToFixedPoint(float texel) {
    // A position of 1.5 gives 384: texel 1 in the upper bits and a weight of 128 in the lower
    // eight.
    return static_cast<int>(texel * 256.f + 0.5f); // NOLINT(bugprone-incorrect-roundings): faster than lround here
}

/// Reads a texture with bilinear filtering, its edges stretching outwards.
struct Sampler {
    Pixel At(float u, float v) const {
        // Texel middles lie at halves, so half a texel is taken off. At width 4, u = 0.5 gives
        // 1.5, midway between texels 1 and 2.
        const int x =
            ToFixedPoint(std::clamp(u * static_cast<float>(width) - 0.5f, 0.f, static_cast<float>(width - 1)));
        const int y =
            ToFixedPoint(std::clamp(v * static_cast<float>(height) - 0.5f, 0.f, static_cast<float>(height - 1)));
        const Pixel* upper = pixels + static_cast<std::ptrdiff_t>(y >> 8) * width + (x >> 8);
        // On the last row or column the clamp leaves no fraction, so the neighbour beyond the edge
        // is not read.
        const Pixel* lower = (y & 0xff) ? upper + width : upper;
        const int right = (x & 0xff) ? 1 : 0;
        return Mixed(Mixed(upper[0], upper[right], x & 0xff), Mixed(lower[0], lower[right], x & 0xff), y & 0xff);
    }

    const Pixel* pixels = nullptr;
    int width = 0;
    int height = 0;
};

/// The first pixel whose middle lies at or after the position. Triangles that share an edge so share no pixel.
int FirstPixelFrom(double position, float low, float high) {
    // Position 2.5 gives pixel 2, and 2.6 gives pixel 3. The result serves as an inclusive start
    // and an exclusive end alike, which is what gives a shared edge's pixels to one side. Clamping
    // comes before the cast, so far-off positions still fit an int.
    return static_cast<int>(std::ceil(std::clamp<double>(position, low, high) - 0.5));
}

// The two ends must differ in height. DrawTriangle ensures this by asking only for rows whose
// middle lies at or above the lower end and below the upper one.
double XOnEdge(Vec2 lower, Vec2 upper, double y) {
    return lower.x +
           (y - lower.y) * (static_cast<double>(upper.x) - lower.x) / (static_cast<double>(upper.y) - lower.y);
}

glm::vec4 ColorOf(const Painter::Vertex& vertex) {
    return {vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]};
}

/// A value that changes evenly over a triangle.
template <class T> struct Gradient {
    Gradient(const std::array<Painter::Vertex, 3>& corners, T a, T b, T c) : origin(corners[0].position), atOrigin(a) {
        const Vec2 toB = corners[1].position - origin;
        const Vec2 toC = corners[2].position - origin;
        // Twice the signed area, by which both slopes are divided, so the caller must have ruled
        // out zero. With corners (0,0), (4,0), (0,4) and values 0, 8, 0 it is 16, perX is 8 * 4 /
        // 16 = 2 and perY is 0.
        const float area = toB.x * toC.y - toC.x * toB.y;
        perX = ((b - a) * toC.y - (c - a) * toB.y) / area;
        perY = ((c - a) * toB.x - (b - a) * toC.x) / area;
    }

    T AtPixel(int x, int y) const {
        return atOrigin + perX * (static_cast<float>(x) + 0.5f - origin.x) +
               perY * (static_cast<float>(y) + 0.5f - origin.y);
    }

    Vec2 origin;
    T atOrigin;
    T perX;
    T perY;
};

} // namespace

void SoftwarePainter::Clear(Color color) {
    // Fills the whole target, whatever the clip.
    std::ranges::fill(target.EditPixels(), Multiplied(glm::vec4(color.r, color.g, color.b, color.a) * 255.f));
}

void SoftwarePainter::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices) {
    // The cast is unchecked, so a texture must come from this class's own CreateTexture.
    const Bitmap* bitmap = texture ? &static_cast<const MemoryTexture*>(texture)->bitmap : nullptr;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
        DrawTriangle(bitmap, {vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]]});
}

void SoftwarePainter::DrawTriangle(const Bitmap* texture, std::array<Vertex, 3> corners) {
    const Vec2 side = corners[1].position - corners[0].position;
    const Vec2 otherSide = corners[2].position - corners[0].position;
    const float area = side.x * otherSide.y - otherSide.x * side.y;
    // Drops triangles too thin to divide by and those with broken coordinates. The sign is
    // ignored, so both windings are drawn.
    if (!std::isfinite(area) || std::abs(area) < 1e-4f) return;

    const Gradient<Vec2> uv(corners, corners[0].uv, corners[1].uv, corners[2].uv);
    const Gradient<glm::vec4> color(corners, ColorOf(corners[0]), ColorOf(corners[1]), ColorOf(corners[2]));
    // With equal corners the colour is worked out once instead of for every pixel.
    const bool isOneColor = corners[0].color == corners[1].color && corners[0].color == corners[2].color;
    const Pixel oneColor = Multiplied(ColorOf(corners[0]));
    const Sampler sampler =
        texture ? Sampler{texture->Pixels().data(), texture->Width(), texture->Height()} : Sampler{};

    std::ranges::sort(corners, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const Vec2 bottom = corners[0].position;
    const Vec2 middle = corners[1].position;
    const Vec2 top = corners[2].position;
    const int endY = FirstPixelFrom(top.y, clip.min.y, clip.max.y);
    for (int y = FirstPixelFrom(bottom.y, clip.min.y, clip.max.y); y < endY; ++y) {
        const double centerY = y + 0.5;
        // The edge from bottom to top spans every row, while the other side changes edges at the
        // middle corner. Either may be on the left, hence the minimum and maximum below.
        const double longEdge = XOnEdge(bottom, top, centerY);
        const double shortEdge = centerY < middle.y ? XOnEdge(bottom, middle, centerY) : XOnEdge(middle, top, centerY);
        const int startX = FirstPixelFrom(std::min(longEdge, shortEdge), clip.min.x, clip.max.x);
        const int endX = FirstPixelFrom(std::max(longEdge, shortEdge), clip.min.x, clip.max.x);
        Pixel* row = target.EditPixels().data() + static_cast<std::ptrdiff_t>(target.Height() - 1 - y) * target.Width();
        const Vec2 startUv = uv.AtPixel(startX, y);
        for (int x = startX; x < endX; ++x) {
            Pixel source = isOneColor ? oneColor : Multiplied(color.AtPixel(x, y));
            if (texture) {
                // Multiplying the distance from the row's start, rather than adding a step each
                // time, keeps rounding errors from building up.
                const auto along = static_cast<float>(x - startX);
                const Pixel texel = sampler.At(startUv.x + uv.perX.x * along, startUv.y + uv.perX.y * along);
                source = source == 0xffffffff ? texel : Tinted(texel, source);
            }
            // At alpha 255 the factor is 1, which scales the old pixel to nothing; at alpha 0 it
            // is 256 and keeps it whole. The sum can't overflow a channel as long as no source
            // channel exceeds its alpha.
            row[x] = source + Scaled(row[x], 256 - (source >> 24));
        }
    }
}

std::shared_ptr<Texture> SoftwarePainter::CreateTexture(const Bitmap& bitmap) {
    auto texture = std::make_shared<MemoryTexture>();
    // The new texture is still empty, so this takes on the bitmap's size.
    texture->Update(bitmap);
    return texture;
}

void SoftwarePainter::BeginOffscreen(int width, int height) {
    target = Bitmap(width, height);
}

Bitmap SoftwarePainter::EndOffscreen() {
    return std::exchange(target, {});
}
