#pragma once

#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Placement.h"
#include "engine/drawing/Renderer.h"
#include "engine/objects/Component.h"

/// An orthographic view of the world along +z, centred on its object.
/// Screen points are pixels from the window's bottom left; viewport points run from (0, 0) to (1, 1) over the camera's
/// part of it. The z of either is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr float NearDistance = 0.3f;

    static void Describe(Type<Camera>& type);

    /// The oldest active camera that is marked as a main one, if any.
    static Ref<Camera> Main();
    /// The active cameras in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    /// Half the height of the view, in world units.
    float Size() const { return size; }
    void SetSize(float halfHeight) { size = halfHeight; }
    /// A camera of greater depth draws over one of less.
    float Depth() const { return depth; }
    void SetDepth(float newDepth) { depth = newDepth; }
    /// Its part of the window, from (0, 0) to (1, 1).
    const Rect& Viewport() const { return viewport; }
    void SetViewport(const Rect& newViewport) { viewport = newViewport; }
    /// Where it is transparent, the cameras behind show through.
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }
    /// The layers of the objects that it shows.
    LayerMask Mask() const { return mask; }
    void SetMask(LayerMask newMask) { mask = newMask; }
    void SetMain(bool isMain) { main = isMain; }

    Rect PixelRect() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    /// The upright box round what it sees.
    Rect WorldRect() const;

    Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(Vec3(ScreenToViewport(point), point.z)); }
    Vec2 ScreenToWorld(Vec2 point) const { return ScreenToWorld(Vec3(point, 0.f)); }
    Vec3 WorldToScreen(Vec3 point) const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen(Vec3(point, 0.f)); }
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec2 ViewportToWorld(Vec2 point) const { return ViewportToWorld(Vec3(point, 0.f)); }
    Vec3 WorldToViewport(Vec3 point) const;
    Vec2 WorldToViewport(Vec2 point) const { return WorldToViewport(Vec3(point, 0.f)); }
    Vec2 ScreenToViewport(Vec2 point) const;
    Vec2 ViewportToScreen(Vec2 point) const;
    /// Rays start at the near distance.
    Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(point)); }
    Ray ViewportRay(Vec2 point) const;

    /// What it shows in some pixels, ready to draw: the renderers in drawing order, from the last one that hides all
    /// of those pixels.
    struct Shot {
        Rect pixels;
        /// World units into pixels.
        Placement view;
        std::vector<Ref<Renderer>> renderers;
        /// Its background or one of its renderers hides every camera before it in these pixels.
        bool isOpaque = false;
        /// The background is hidden too.
        bool isCovered = false;
    };
    /// What it sees in these pixels, the view's width following their shape.
    Shot Take(const Rect& pixels) const;
    void Draw(Painter& painter, const Shot& shot) const;
    void Draw(Painter& painter, const Rect& pixels) const { Draw(painter, Take(pixels)); }
    /// Every active camera into its part of the window, leaving out those that a camera in front hides entirely.
    static void DrawAll(Painter& painter);
    /// What it sees, whether it is enabled or not, without the screen passes.
    Bitmap RenderToBitmap(int width, int height) const;

    void OnActivated() override;
    void OnDeactivated() override;

private:
    Vec2 ViewSize() const;

    float size = 12.3f;
    float depth = 0.f;
    Rect viewport{{0.f, 0.f}, {1.f, 1.f}};
    Color background = Color::Clear();
    LayerMask mask;
    bool main = true;
};
