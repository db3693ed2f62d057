#include "engine/drawing/ColorFill.h"

#include "engine/drawing/Painter.h"

void ColorFill::Describe(Type<ColorFill>& type) {
    type.Base<Renderer>().Optional("size", &ColorFill::size);
}

void ColorFill::Draw(Painter& painter, const Placement& view) {
    painter.FillRect(LocalBounds(), Tint(), view * WorldPlacement());
}

bool ColorFill::Hides(const Rect& pixels, const Placement& view) const {
    const Placement placed = view * WorldPlacement();
    const bool isUpright = placed.xAxis.y == 0.f && placed.yAxis.x == 0.f;
    return Tint().a >= 1.f && isUpright && placed.Enclose(LocalBounds()).Contains(pixels);
}
