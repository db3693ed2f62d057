/*
 * Draws a tinted rectangle, rounded or plain, and tells whether it alone hides a block of pixels.
 */
#include "engine/drawing/ColorFill.h"

#include "engine/drawing/Painter.h"

void ColorFill::Describe(Type<ColorFill>& type) {
    type.Base<Renderer>().Optional("size", &ColorFill::size).Optional("radius", &ColorFill::radius);
}

void ColorFill::Draw(Painter& painter, const Placement& view) {
    if (radius > 0)
        painter.FillRoundedRect(LocalBounds(), radius, Tint(), view * WorldPlacement());
    else
        painter.FillRect(LocalBounds(), Tint(), view * WorldPlacement());
}

bool ColorFill::Hides(const Rect& pixels, const Placement& view) const {
    const Placement placed = view * WorldPlacement();
    // Only while it is unturned does the enclosing box equal the shape; at 45 degrees the box has
    // empty corners.
    const bool isUpright = placed.xAxis.y == 0.f && placed.yAxis.x == 0.f;
    return Tint().a >= 1.f && radius <= 0 && isUpright && placed.Enclose(LocalBounds()).Contains(pixels);
}
