#pragma once

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Renderer.h"

/// Shows a bitmap in the world, such as a photo.
class BitmapSprite : public Renderer {
public:
    static void Describe(Type<BitmapSprite>& type);

    const std::shared_ptr<const Bitmap>& GetBitmap() const { return bitmap; }
    /// Null shows nothing.
    void SetBitmap(std::shared_ptr<const Bitmap> newBitmap) { bitmap = std::move(newBitmap); }
    /// From (0, 0) at the bitmap's bottom left to (1, 1).
    void SetPivot(Vec2 newPivot) { pivot = newPivot; }
    void SetPixelsPerUnit(float density) { pixelsPerUnit = density; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

    Rect LocalBounds() const override;
    void Draw(Painter& painter, const Placement& view) override;

protected:
    void AddAppearance(DrawnState& state) const override { state.Add(bitmap.get()).Add(pivot).Add(pixelsPerUnit); }

private:
    std::shared_ptr<const Bitmap> bitmap;
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100.f;
};
