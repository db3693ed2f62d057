#pragma once

#include "engine/drawing/Renderer.h"

/// A rectangle of its tint, centred on the object: a cover or a flash. Unlike a picture it is never late.
class ColorFill : public Renderer {
public:
    static void Describe(Type<ColorFill>& type);

    Rect LocalBounds() const override { return Rect::Around(Vec2(0), size); }
    void Draw(Painter& painter, const Placement& view) override;
    bool Hides(const Rect& pixels, const Placement& view) const override;

protected:
    void AddAppearance(DrawnState& state) const override { state.Add(size); }

private:
    /// Enough for any window, when it is fixed to a camera.
    Vec2 size{200, 30};
};
