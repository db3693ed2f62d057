#pragma once

#include "engine/drawing/Renderer.h"

/// A rectangle of its tint, centred on the object, its corners rounded by `radius`: a cover, a flash or a hump. Unlike
/// a picture it is never late.
class ColorFill : public Renderer {
public:
    static void Describe(Type<ColorFill>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { size = newSize; }
    float Radius() const { return radius; }
    void SetRadius(float newRadius) { radius = newRadius; }

    Rect LocalBounds() const override { return Rect::Around(Vec2(0), size); }
    void Draw(Painter& painter, const Placement& view) override;
    bool Hides(const Rect& pixels, const Placement& view) const override;

protected:
    void AddAppearance(DrawnState& state) const override { state.Add(size).Add(radius); }

private:
    /// Enough for any window, when it is fixed to a camera.
    Vec2 size{200, 30};
    float radius = 0;
};
