/*
 * Draws a line through world points as overlapping rounded pieces. The points are used as they
 * stand; the object's position only shifts the local bounds and places a line without points.
 */
#include "engine/drawing/LineRenderer.h"

#include "engine/drawing/Painter.h"

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>().Optional("positions", &LineRenderer::positions).Optional("width", &LineRenderer::width);
}

Rect LineRenderer::WorldBounds() const {
    if (positions.empty()) return Rect::Around(Vec2(Self()->Position()), Vec2(0));
    Rect bounds{positions.front(), positions.front()};
    for (const Vec2& point : positions) bounds = bounds.Including(point);
    return {bounds.min - width / 2, bounds.max + width / 2};
}

// Derived from the world bounds by taking off the position alone, so the object's turn and scale
// play no part.
Rect LineRenderer::LocalBounds() const {
    const Rect world = WorldBounds();
    const Vec2 origin = Self()->Position();
    return {world.min - origin, world.max - origin};
}

void LineRenderer::Draw(Painter& painter, const Placement& view) {
    const float radius = width / 2;
    // Written as i + 1 because size() - 1 would wrap round without points. A single point draws
    // nothing.
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        const Vec2 from = positions[i];
        const Vec2 way = positions[i + 1] - from;
        const float length = glm::length(way);
        // Two points on one spot get angle 0 and leave a round dot as wide as the line.
        const float degrees = length > 0 ? std::atan2(way.y, way.x) * DegreesPerRadian : 0;
        // Each piece is a pill from point to point, so that the joints come out round.
        painter.FillRoundedRect({{-radius, -radius}, {length + radius, radius}}, radius, Tint(),
                                view * Placement::At(from, 1, degrees));
    }
}

void LineRenderer::AddAppearance(DrawnState& state) const {
    state.Add(width);
    for (const Vec2& position : positions) state.Add(position);
}
