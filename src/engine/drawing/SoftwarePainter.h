#pragma once

#include "engine/drawing/Painter.h"

/// Paints into memory by the rules of a graphics card, for runs without a window.
class SoftwarePainter final : public Painter {
public:
    /// Only a capture has pixels, so an idle painter costs nothing.
    SoftwarePainter() = default;

    Vec2 Size() const override { return target.Size(); }
    void Clear(Color color) override;
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) override;

private:
    void SetClip(const Rect& rect) override { clip = rect; }
    void BeginOffscreen(int width, int height) override;
    Bitmap EndOffscreen() override;

    void DrawTriangle(const Bitmap* texture, std::array<Vertex, 3> corners);

    Bitmap target;
    Rect clip{};
};
