/*
 * Turns rectangles, rounded shapes, bitmaps, pictures and text into coloured triangles, which all
 * end in DrawTriangles. Shapes pass through a placement into pixels and are dropped early when
 * they miss the clip. The clips form a stack whose top applies, an empty one meaning the whole
 * target, and each change is passed on to SetClip. Capture sets that stack aside and draws into an
 * offscreen target, a second time if rasters were still being made after the first.
 */
#include "engine/drawing/Painter.h"

#include "engine/drawing/TextLayout.h"
#include "engine/drawing/sheets/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr Rect WholeTexture{{0.f, 0.f}, {1.f, 1.f}};
constexpr int MaxCornerSegments = 24;

// Counts up from 1, so a bitmap can tell another painter's texture from its own painter's, even if
// the two painters had the same address in turn.
int painterCount = 0;

std::array<std::uint8_t, 4> ToBytes(Color color) {
    const auto byte = [](float value) {
        // Clamped first, as a value beyond 255 would not fit the byte: 1.2 becomes 255.
        return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.f, 1.f) * 255.f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

Painter::Painter() : id(++painterCount), rasters(std::make_unique<RasterCache>(*this)) {}

// Defined here because the unique_ptr can delete the RasterCache only where that type is complete.
Painter::~Painter() = default;

void Painter::FillRect(const Rect& rect, Color color, const Placement& placement) {
    DrawQuad(nullptr, rect, WholeTexture, color, placement);
}

void Painter::FillRoundedRect(const Rect& rect, float radius, Color color, const Placement& placement) {
    const Vec2 size = rect.Size();
    const Vec2 scale = placement.Scale();
    // Leaving on a zero scale also protects the division by the scale below.
    if (size.x * scale.x <= 0.f || size.y * scale.y <= 0.f || color.a <= 0.f || IsClippedAway(rect, placement)) return;
    // Half the shorter side is the most that fits: 100 by 20 with radius 30 gets 10 and becomes a
    // pill.
    radius = std::clamp(radius, 0.f, std::min(size.x, size.y) / 2.f);
    const Vec2 halfPixel = 0.5f / scale;
    // Pieces in each corner grow with the root of the radius in pixels: 16 pixels give 6, and from
    // 256 on it stays at 24.
    const int segments = std::clamp(static_cast<int>(std::sqrt(radius * scale.x) * 1.5f), 1, MaxCornerSegments);
    const Vec2 low = rect.min + radius;
    const Vec2 high = rect.max - radius;
    // In the order in which the angle passes them, anticlockwise from the upper right; another
    // order would twist the outline.
    const std::array<Vec2, 4> centers{high, {low.x, high.y}, low, {high.x, low.y}};

    // A solid fan, and round it a ring one pixel wide that fades out.
    const auto solid = ToBytes(color);
    const auto clear = ToBytes(color.WithAlpha(0.f));
    std::vector<Vertex> vertices;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= segments; ++step) {
            const float turns = static_cast<float>(corner * segments + step) / static_cast<float>(4 * segments);
            const float angle = turns * 2.f * Pi;
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            vertices.push_back(
                {placement.Apply(centers[corner] + outwards * glm::max(radius - halfPixel, 0.f)), solid, {}});
            vertices.push_back({placement.Apply(centers[corner] + outwards * (radius + halfPixel)), clear, {}});
        }
    }
    // Even indices hold the solid inner points, odd ones the clear outer points, and the centre
    // comes last.
    const int middle = static_cast<int>(vertices.size());
    vertices.push_back({placement.Apply(rect.Center()), solid, {}});
    std::vector<int> indices;
    for (int inner = 0; inner < middle; inner += 2) {
        const int next = (inner + 2) % middle;
        // One triangle of the fan and two of the ring. The remainder above closes the circle, and
        // the steps from one corner to the next form the straight sides.
        indices.insert(indices.end(), {middle, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
    }
    DrawTriangles(nullptr, vertices, indices);
}

void Painter::DrawBitmap(const Bitmap& bitmap, const Rect& rect, Color tint, const Placement& placement) {
    if (bitmap.IsEmpty() || IsClippedAway(rect, placement)) return;
    DrawQuad(&TextureOf(bitmap), rect, WholeTexture, tint, placement);
}

const Texture& Painter::TextureOf(const Bitmap& bitmap) {
    Bitmap::Upload& upload = bitmap.upload;
    // A bitmap that changed its size needs a texture of that size, as it is drawn whole.
    const auto isItsSize = [&] { return upload.texture->Size() == glm::ivec2(bitmap.Width(), bitmap.Height()); };
    // A texture is kept only if this painter made it and it is up to date. A stale one is updated
    // in place when the size still fits, and replaced when that fails.
    if (upload.painterId != id || !upload.texture ||
        (upload.isStale && (!isItsSize() || !upload.texture->Update(bitmap))))
        upload.texture = CreateTexture(bitmap);
    upload.painterId = id;
    upload.isStale = false;
    return *upload.texture;
}

bool Painter::DrawPicture(Picture picture, const Placement& placement, Color tint, bool isGrey) {
    const Vec2 scale = placement.Scale();
    if (!picture || tint.a <= 0.f || scale.x * scale.y <= 0.f || IsClippedAway(picture.Bounds(), placement))
        return true;
    const auto inverse = placement.Inverse();
    // The clip brought back into the picture's space, so that missing tiles out of sight do not
    // matter.
    const Rect seen = inverse ? inverse->Enclose(Clip()) : picture.Bounds();
    // A capture waits for the right size even while another size of the same picture is on order.
    if (isCapturing) rasters->Prepare(picture, scale, isGrey, {seen, true});
    const auto [raster, under] = rasters->Use(picture, scale, isGrey, seen);
    const auto isMissing = [&](const Raster::Tile& tile) { return !tile.isMade && tile.area.Overlaps(seen); };
    if (!raster || (!under && std::ranges::any_of(raster->tiles, isMissing))) return false;
    for (const Raster::Tile& tile : raster->tiles) {
        if (tile.isMade) {
            if (tile.texture) DrawQuad(tile.texture.get(), tile.area, tile.uv, tint, placement);
        } else if (isMissing(tile)) {
            for (const Raster::Tile& below : under->tiles)
                if (below.texture && below.area.Overlaps(tile.area)) {
                    const Raster::Tile part = below.Part(tile.area);
                    DrawQuad(part.texture.get(), part.area, part.uv, tint, placement);
                }
        }
    }
    return true;
}

void Painter::DrawText(const TextLayout& text, const Placement& placement, Color tint) {
    const Vec2 scale = placement.Scale();
    if (tint.a <= 0.f || scale.x * scale.y <= 0.f || IsClippedAway(text.InkBounds(), placement)) return;
    // The greater scale, so that the letters are not too coarse along either axis.
    const TextLayout::Image& image = text.ImageAt(std::max(scale.x, scale.y));
    // Letters are sharpest when their pixels fall on the screen's.
    Placement snapped = placement;
    snapped.origin = glm::round(placement.origin);
    DrawBitmap(image.bitmap, image.area, tint, snapped);
}

void Painter::PushClip(const Rect& rect) {
    const Rect outer = Clip();
    // Clamping to the outer clip means that a clip can only narrow. With an outer one of 0 to 100,
    // a push of 120 to 150 becomes 100 to 100, which is empty but never inverted.
    const Vec2 low = glm::clamp(glm::round(rect.min), outer.min, outer.max);
    clips.push_back({low, glm::clamp(glm::round(rect.max), low, outer.max)});
    SetClip(clips.back());
}

void Painter::PopClip() {
    if (!clips.empty()) clips.pop_back();
    SetClip(Clip());
}

void Painter::ResetClip() {
    clips.clear();
    SetClip(Clip());
}

Rect Painter::Clip() const {
    return clips.empty() ? Rect{{0.f, 0.f}, Size()} : clips.back();
}

// May call `draw` twice, so it must produce the same picture each time. Throws when nested or when
// a side is below 1 or above the limit.
Bitmap Painter::Capture(int width, int height, const std::function<void()>& draw) {
    if (isCapturing) throw std::logic_error("a capture cannot contain another");
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::MaxSide)
        throw std::invalid_argument("a capture cannot have this size");
    BeginOffscreen(width, height);
    // Clips are in pixels of the previous target and mean nothing in this one. Until here nothing
    // has changed in the painter's own state, should BeginOffscreen throw.
    std::vector<Rect> screenClips = std::exchange(clips, {});
    isCapturing = true;
    const auto drawOnce = [&] {
        SetClip(Clip());
        Clear(Color::Clear());
        draw();
    };
    // Runs on success and failure alike. The offscreen target ends before the old clips are set
    // again, as they belong to the target before it.
    const auto finish = [&] {
        isCapturing = false;
        Bitmap bitmap = EndOffscreen();
        clips = std::move(screenClips);
        SetClip(Clip());
        return bitmap;
    };
    try {
        // The first pass makes DrawPicture order each raster at its right size; once those are
        // finished, the second clears the target and draws with all of them.
        drawOnce();
        if (!rasters->IsReady()) {
            rasters->FinishNeeded();
            drawOnce();
        }
    } catch (...) {
        finish();
        throw;
    }
    return finish();
}

void Painter::DrawQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color tint,
                       const Placement& placement) {
    // Both triangles share the diagonal from the upper left to the lower right. Texture rows run
    // down from the top, so the upper left corner takes uv.min.
    static constexpr std::array Indices{0, 1, 2, 0, 2, 3};
    if (tint.a <= 0.f || IsClippedAway(rect, placement)) return;
    const auto color = ToBytes(tint);
    const std::array<Vertex, 4> vertices{{
        {placement.Apply({rect.min.x, rect.max.y}), color, uv.min},
        {placement.Apply(rect.max), color, {uv.max.x, uv.min.y}},
        {placement.Apply({rect.max.x, rect.min.y}), color, uv.max},
        {placement.Apply(rect.min), color, {uv.min.x, uv.max.y}},
    }};
    DrawTriangles(texture, vertices, Indices);
}

bool Painter::IsClippedAway(const Rect& rect, const Placement& placement) const {
    const Rect clip = Clip();
    const Rect box = placement.Enclose(rect);
    const bool overlaps =
        box.max.x > clip.min.x && box.min.x < clip.max.x && box.max.y > clip.min.y && box.min.y < clip.max.y;
    // The empty clip needs its own test: a box from 50 to 150 would pass the comparisons against a
    // clip from 100 to 100.
    return !overlaps || clip.min.x == clip.max.x || clip.min.y == clip.max.y;
}
