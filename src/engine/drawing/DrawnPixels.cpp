/*
 * Finds what the shown pictures really cover by rasterising them and testing the alpha of their
 * pixels. Positions go from bitmap rows into the picture's space and through the renderer's
 * placement into the world; the point test takes the same path backwards. Outlines and coverage
 * bitmaps are remembered by the picture's source, so sprites that share a source share the work.
 */
#include "engine/drawing/DrawnPixels.h"

#include "engine/base/PerRun.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/objects/Object.h"

#include <algorithm>
#include <unordered_map>

namespace {

/// Fine enough that an outline is within a line's width of the picture.
constexpr float OutlinePixelsPerUnit = 8;

/// Half covered or more.
bool IsCovered(Bitmap::Pixel pixel) {
    // Alpha is the top byte: 0x80000000 counts as covered, 0x7FFFFFFF does not.
    return (pixel >> 24) >= 128;
}

// Positive when b lies to the left of the way from origin to a, zero when the three are in line:
// (0, 0), (1, 0), (0, 1) gives 1.
float Cross(Vec2 origin, Vec2 a, Vec2 b) {
    return ((a.x - origin.x) * (b.y - origin.y)) - ((a.y - origin.y) * (b.x - origin.x));
}

/// Andrew's monotone chain, anticlockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    std::size_t size = 0;
    // The lower side, from left to right. A point that no longer makes a left turn is dropped, and
    // so are points in line and duplicates, which leaves true corners only.
    for (const Vec2& point : points) {
        while (size >= 2 && Cross(hull[size - 2], hull[size - 1], point) <= 0) --size;
        hull[size++] = point;
    }
    // The upper side, back from the last point but one. The limit `lower` keeps this pass from
    // removing corners of the finished lower side.
    for (std::size_t index = points.size() - 1, lower = size + 1; index-- > 0;) {
        while (size >= lower && Cross(hull[size - 2], hull[size - 1], points[index]) <= 0) --size;
        hull[size++] = points[index];
    }
    // The upper side ends on the starting point again. A unit square reaches size 5 here and keeps
    // 4 corners.
    hull.resize(size - 1);
    return hull;
}

PerRun<std::unordered_map<const void*, std::vector<Vec2>>> outlines;
PerRun<std::unordered_map<const void*, Bitmap>> coverage;

} // namespace

std::vector<Vec2> DrawnPixels(const Object& under, float pixelsPerUnit,
                              const std::function<bool(const Renderer&)>& counts) {
    std::vector<Vec2> drawn;
    for (const Ref<VectorSprite>& sprite : under.GetAllInChildren<VectorSprite>()) {
        if (!sprite->IsShown() || sprite->Alpha() <= 0.f || (counts && !counts(*sprite))) continue;
        const Picture picture = sprite->GetPicture();
        const Bitmap pixels = picture.ToBitmap(pixelsPerUnit);
        if (pixels.Width() == 0 || pixels.Height() == 0) continue;
        const Rect bounds = picture.Bounds();
        const Vec2 step = bounds.Size() / Vec2(pixels.Width(), pixels.Height());
        const Placement toWorld = sprite->WorldPlacement();
        const auto& clip = sprite->WorldClip();
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x) {
                // The rows of a bitmap run down from the top.
                if (!IsCovered(pixels.Pixels()[(std::size_t(y) * std::size_t(pixels.Width())) + std::size_t(x)]))
                    continue;
                // Half a step leads to the pixel's middle: 4 pixels over -1 to 1 make steps of
                // 0.5, so column 0 lies at -0.75 and row 0 at 0.75.
                const Vec2 local(bounds.min.x + ((float(x) + 0.5f) * step.x),
                                 bounds.max.y - ((float(y) + 0.5f) * step.y));
                const Vec2 world = toWorld.Apply(local);
                if (!clip || clip->Contains(world)) drawn.push_back(world);
            }
    }
    return drawn;
}

const std::vector<Vec2>& ConvexOutline(const Picture& picture) {
    // The empty outline goes in first, so a picture without pixels is remembered as empty and not
    // rasterised again. The returned reference survives later insertions, as an unordered_map does
    // not move its elements.
    const auto [found, isNew] = outlines->try_emplace(picture.Source());
    if (!isNew) return found->second;
    const Bitmap pixels = picture.ToBitmap(OutlinePixelsPerUnit);
    if (pixels.Width() == 0 || pixels.Height() == 0) return found->second;
    const Rect bounds = picture.Bounds();
    const Vec2 step = bounds.Size() / Vec2(pixels.Width(), pixels.Height());
    // The outer corners of the first and the last covered pixel of each row are enough for the hull.
    std::vector<Vec2> ends;
    for (int y = 0; y < pixels.Height(); ++y) {
        const auto row =
            pixels.Pixels().subspan(std::size_t(y) * std::size_t(pixels.Width()), std::size_t(pixels.Width()));
        const auto first = std::ranges::find_if(row, IsCovered);
        if (first == row.end()) continue;
        const auto last = std::ranges::find_if(row.rbegin(), row.rend(), IsCovered);
        const float left = bounds.min.x + (float(first - row.begin()) * step.x);
        // Counting from the reversed end gives one past the last covered pixel, its right edge: in
        // a row of 8 with index 5 covered last, this is 6.
        const float right = bounds.min.x + (float(row.rend() - last) * step.x);
        const float top = bounds.max.y - (float(y) * step.y);
        const float bottom = top - step.y;
        for (const Vec2& corner : {Vec2(left, top), Vec2(left, bottom), Vec2(right, top), Vec2(right, bottom)})
            ends.push_back(corner);
    }
    found->second = ConvexHull(std::move(ends));
    return found->second;
}

std::vector<Vec2> DrawnOutlines(const Object& under, const Object* space,
                                const std::function<bool(const Renderer&)>& counts) {
    std::optional<Placement> toSpace;
    if (space) {
        // A space flattened to nothing has no inverse, and no point can be expressed in it.
        toSpace = Placement::Of(space->WorldMatrix()).Inverse();
        if (!toSpace) return {};
    }
    std::vector<Vec2> corners;
    for (const Ref<VectorSprite>& sprite : under.GetAllInChildren<VectorSprite>()) {
        if (!sprite->IsShown() || sprite->Alpha() <= 0.f || (counts && !counts(*sprite))) continue;
        const Placement placement = toSpace ? *toSpace * sprite->WorldPlacement() : sprite->WorldPlacement();
        // A placement keeps a convex outline convex, so moving the corners is enough and the
        // remembered outline serves every sprite with that picture.
        for (const Vec2& corner : ConvexOutline(sprite->GetPicture())) corners.push_back(placement.Apply(corner));
    }
    return corners;
}

bool Covers(const Renderer& renderer, Vec2 point) {
    // The cheap test comes first, so a point outside the box never costs a raster.
    if (!renderer.WorldBounds().Contains(point)) return false;
    const auto* sprite = dynamic_cast<const VectorSprite*>(&renderer);
    if (!sprite) return true;
    const auto toLocal = renderer.WorldPlacement().Inverse();
    const Picture picture = sprite->GetPicture();
    if (!toLocal || !picture) return false;
    auto [found, isNew] = coverage->try_emplace(picture.Source());
    if (isNew) found->second = picture.ToBitmap(OutlinePixelsPerUnit);
    const Bitmap& pixels = found->second;
    const Rect bounds = picture.Bounds();
    const Vec2 local = toLocal->Apply(point);
    // The reverse of the mapping in DrawnPixels: -0.75 in a box from -1 to 1 with 4 pixels gives
    // 0.5, so column 0.
    const int x = int((local.x - bounds.min.x) / bounds.Size().x * float(pixels.Width()));
    const int y = int((bounds.max.y - local.y) / bounds.Size().y * float(pixels.Height()));
    // A point right on the far edge gives an index equal to the width or height, and an empty
    // bitmap has no valid index at all.
    if (x < 0 || y < 0 || x >= pixels.Width() || y >= pixels.Height()) return false;
    return IsCovered(pixels.Pixels()[(std::size_t(y) * std::size_t(pixels.Width())) + std::size_t(x)]);
}
