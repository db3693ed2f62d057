#pragma once

#include "engine/drawing/Renderer.h"

/// A thick line with round ends and joints through points of the world, in its tint: a rope, a tube, a string.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    int PositionCount() const { return int(positions.size()); }
    /// New points lie at the origin of the world.
    void SetPositionCount(int count) { positions.resize(std::max(count, 0), Vec2(0)); }
    Vec2 Position(int index) const { return positions.at(index); }
    void SetPosition(int index, Vec2 position) { positions.at(index) = position; }
    float Width() const { return width; }
    void SetWidth(float newWidth) { width = newWidth; }

    Rect LocalBounds() const override;
    Rect WorldBounds() const override;
    void Draw(Painter& painter, const Placement& view) override;

protected:
    void AddAppearance(DrawnState& state) const override;

private:
    std::vector<Vec2> positions;
    /// World units.
    float width = 0.3f;
};
