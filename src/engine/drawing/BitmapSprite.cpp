/*
 * Draws a shared bitmap as a rectangle in the world, sized by its pixel density and placed around
 * its pivot.
 */
#include "engine/drawing/BitmapSprite.h"

#include "engine/drawing/Painter.h"

void BitmapSprite::Describe(Type<BitmapSprite>& type) {
    type.Base<Renderer>()
        .Optional("pivot", &BitmapSprite::pivot)
        .Optional("pixelsPerUnit", &BitmapSprite::pixelsPerUnit);
}

Rect BitmapSprite::LocalBounds() const {
    if (!bitmap || pixelsPerUnit <= 0.f) return {};
    const Vec2 size = bitmap->Size() / pixelsPerUnit;
    // 200 x 100 pixels at 100 per unit with a centred pivot span (-1, -0.5) to (1, 0.5).
    return {-pivot * size, (1.f - pivot) * size};
}

void BitmapSprite::Draw(Painter& painter, const Placement& view) {
    if (bitmap) painter.DrawBitmap(*bitmap, LocalBounds(), Tint(), view * WorldPlacement());
}
