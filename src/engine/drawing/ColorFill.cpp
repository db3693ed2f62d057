#include "engine/drawing/ColorFill.h"

#include "engine/drawing/Painter.h"

void ColorFill::Describe(Type<ColorFill>& type) {
    type.Base<Renderer>().Optional("size", &ColorFill::size);
}

void ColorFill::Draw(Painter& painter, const Placement& view) {
    painter.FillRect(LocalBounds(), Tint(), view * WorldPlacement());
}
