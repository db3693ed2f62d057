#pragma once

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Picture.h"
#include "engine/drawing/Placement.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class RasterCache;
class TextLayout;

/// Pixels in the form in which one painter can draw them.
class Texture {
public:
    virtual ~Texture() = default;
    /// Takes the bitmap's pixels into its top left. Returns false when they do not fit.
    virtual bool Update(const Bitmap& bitmap) = 0;
    /// In pixels, which may be more than the bitmap's that it was last given.
    virtual glm::ivec2 Size() const = 0;
};

/// Draws on the window or on pixels in memory. Positions are screen pixels from the bottom left, y up. A call that
/// takes a placement has its shape given in units of the caller's choice, which the placement turns into pixels.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        /// Red, green, blue and alpha, not multiplied.
        std::array<std::uint8_t, 4> color;
        /// From (0, 0) at the texture's top left to (1, 1).
        Vec2 uv;
    };

    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    virtual ~Painter();

    virtual Vec2 Size() const = 0;

    /// Sets every pixel, whatever the clip.
    virtual void Clear(Color color) = 0;
    void FillRect(const Rect& rect, Color color, const Placement& placement = {});
    /// With smooth edges. A radius of half the shorter side or more makes a pill or a circle.
    void FillRoundedRect(const Rect& rect, float radius, Color color, const Placement& placement = {});
    /// Stretches the bitmap over the rectangle.
    void DrawBitmap(const Bitmap& bitmap, const Rect& rect, Color tint = Color::White(),
                    const Placement& placement = {});
    /// The placement turns the picture's world units into pixels; see Placement::Mapping to fill a rectangle.
    /// Returns false when nothing could be drawn because the picture is still being rasterised.
    bool DrawPicture(Picture picture, const Placement& placement, Color tint = Color::White(), bool isGrey = false);
    /// The placement's origin is the top left corner of the text.
    void DrawText(const TextLayout& text, const Placement& placement, Color tint = Color::White());
    /// Three indices to a triangle; without a texture they are filled with their vertices' colours.
    virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;

    /// Until the matching PopClip, only what lies in this rectangle and in all those pushed before is drawn.
    void PushClip(const Rect& rect);
    void PopClip();
    void ResetClip();
    Rect Clip() const;

    /// Has `draw` paint on a transparent bitmap instead of the screen. Waits for the pictures that it needs, so `draw`
    /// may be called more than once.
    Bitmap Capture(int width, int height, const std::function<void()>& draw);

    /// The texture that follows a bitmap, which must not be empty.
    const Texture& TextureOf(const Bitmap& bitmap);
    virtual std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) = 0;
    RasterCache& Rasters() { return *rasters; }

protected:
    /// In whole pixels, inside the target.
    virtual void SetClip(const Rect& rect) = 0;
    virtual void BeginOffscreen(int width, int height) = 0;
    virtual Bitmap EndOffscreen() = 0;

private:
    void DrawQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color tint, const Placement& placement);
    bool IsClippedAway(const Rect& rect, const Placement& placement) const;

    int id;
    std::vector<Rect> clips;
    std::unique_ptr<RasterCache> rasters;
    bool isCapturing = false;
};
