/*
 * Draws the world through the active cameras and converts points between world, viewport and
 * screen. Take collects what a camera sees into a shot: visible renderers of its layers, sorted,
 * without those under a full cover. Draw paints such a shot. DrawAll takes shots from the front
 * camera backwards until one hides the rest, then paints them from back to front. Cameras enter
 * and leave the shared set as they are activated and deactivated.
 */
#include "engine/drawing/Camera.h"

#include "engine/base/PerRun.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/Painter.h"
#include "engine/drawing/Screen.h"

#include <bit>

namespace {

// Keeps the view from shrinking to nothing, since the conversions divide by its size.
constexpr float SmallestSize = 1e-4f;

PerRun<std::set<Ref<Camera>>> activeCameras;

} // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Optional("size", &Camera::size)
        .Optional("depth", &Camera::depth)
        .Optional("viewport", &Camera::viewport)
        .Optional("background", &Camera::background)
        .Optional("mask", &Camera::mask)
        .Optional("main", &Camera::main);
}

Ref<Camera> Camera::Main() {
    // If several active cameras are marked as main, the first in the set's order is taken.
    for (const Ref<Camera>& camera : *activeCameras)
        if (camera->main) return camera;
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras(activeCameras->begin(), activeCameras->end());
    // Lowest depth first, which is drawn first; cameras of equal depth keep the set's order.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vec2 low = glm::round(viewport.min * Screen::Size());
    // At least one pixel each way, so Aspect never divides by zero. Both edges are rounded alike,
    // so viewports that share an edge meet without a gap.
    return {low, glm::max(glm::round(viewport.max * Screen::Size()), low + 1.f)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.Width() / pixels.Height();
}

float Camera::PixelsPerUnit() const {
    // `size` is half the height of the view: at size 5, a view 1000 pixels high has 1000 / 10 =
    // 100 pixels per unit.
    return PixelRect().Height() / ViewSize().y;
}

Vec2 Camera::ViewSize() const {
    return Vec2(Aspect(), 1.f) * 2.f * std::max(size, SmallestSize);
}

Rect Camera::WorldRect() const {
    // The upright rectangle around the view, hence larger than the view itself when the camera is
    // turned.
    return Placement::At(Self()->Position(), 1.f, Self()->Euler().z).Enclose(Rect::Around({}, ViewSize()));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    return {ViewportToScreen(inViewport), inViewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // The inverse of WorldToViewport. The point's z is the distance in front of the camera, and
    // (0.5, 0.5) lies on its axis.
    return Self()->Position() + Self()->Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSize(), point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    // For a unit quaternion the conjugate is the inverse, so this undoes the camera's rotation.
    const Vec3 seen = glm::conjugate(Self()->Rotation()) * (point - Self()->Position());
    return {Vec2(seen) / ViewSize() + 0.5f, seen.z};
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Rect pixels = PixelRect();
    return (point - pixels.min) / pixels.Size();
}

Vec2 Camera::ViewportToScreen(Vec2 point) const {
    const Rect pixels = PixelRect();
    return pixels.min + point * pixels.Size();
}

Ray Camera::ViewportRay(Vec2 point) const {
    return {ViewportToWorld(Vec3(point, NearDistance)), Self()->Rotation() * Vec3(0.f, 0.f, 1.f)};
}

Camera::Shot Camera::Take(const Rect& pixels) const {
    const float pixelsPerUnit = pixels.Height() / ViewSize().y;
    // The view applies its right side first: the world moves so that the camera is at the origin,
    // then it is turned back, scaled to pixels and centred in the rectangle.
    Shot shot{.pixels = pixels,
              .view = Placement::At(pixels.Center(), pixelsPerUnit, -Self()->Euler().z) *
                      Placement::At(-Self()->Position()),
              .isOpaque = background.a >= 1.f};
    // Each round clears the lowest set bit, so only layers in the mask are visited: bits 1010 give
    // layers 1 and 3.
    for (std::uint32_t layers = mask.bits; layers != 0; layers &= layers - 1) {
        for (const Ref<Renderer>& active : Renderer::Active(Layer(std::countr_zero(layers)))) {
            const Renderer& renderer = *active;
            if (!renderer.IsVisible() || renderer.Alpha() <= 0.f) continue;
            if (shot.view.Enclose(renderer.WorldBounds()).Overlaps(pixels)) shot.renderers.push_back(active);
        }
    }
    // Must come before the search for a cover, which relies on the drawing order and starts from
    // the renderer drawn last.
    SortForDrawing(shot.renderers);

    // A cover over the whole view leaves nothing under it to be seen.
    const auto cover =
        std::ranges::find_if(shot.renderers.rbegin(), shot.renderers.rend(),
                             [&](const Ref<Renderer>& renderer) { return renderer->Hides(pixels, shot.view); });
    if (cover != shot.renderers.rend()) {
        // `base()` points one past the cover, so `std::prev` gives the cover itself, which stays.
        // With A, B, C and B as the cover, B and C remain.
        shot.renderers.erase(shot.renderers.begin(), std::prev(cover.base()));
        // The cover stands in for the background, so even a camera with a transparent background
        // now hides what is behind it.
        shot.isOpaque = shot.isCovered = true;
    }
    return shot;
}

void Camera::Draw(Painter& painter, const Shot& shot) const {
    painter.PushClip(shot.pixels);
    if (!shot.isCovered) {
        // Clear is kept for an opaque background on a shot as large as the painter; otherwise only
        // the shot's own rectangle is filled.
        if (background.a >= 1.f && shot.pixels.Size() == painter.Size())
            painter.Clear(background);
        else
            painter.FillRect(shot.pixels, background);
    }
    for (const Ref<Renderer>& renderer : shot.renderers) {
        const std::optional<Rect>& clip = renderer->WorldClip();
        // The clip is given in world units and has to be turned into pixels by the same view as
        // the drawing.
        if (clip) painter.PushClip(shot.view.Enclose(*clip));
        Guard(renderer, [&] { renderer->Draw(painter, shot.view); });
        if (clip) painter.PopClip();
    }
    painter.PopClip();
}

void Camera::DrawAll(Painter& painter) {
    const Rect window{{}, painter.Size()};
    // From the front, so that what a camera hides is not even looked at.
    std::vector<std::pair<Ref<Camera>, Shot>> shots;
    const std::vector<Ref<Camera>> cameras = All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        // The reference holds only until the next emplace_back, which may move the shots, so it is
        // not kept beyond this round.
        const Shot& shot = shots.emplace_back(*camera, (*camera)->Take((*camera)->PixelRect())).second;
        // Cameras further back would be hidden entirely, so no shots are taken of them.
        if (shot.isOpaque && shot.pixels.Contains(window)) break;
    }
    for (auto shot = shots.rbegin(); shot != shots.rend(); ++shot) shot->first->Draw(painter, shot->second);
}

Bitmap Camera::RenderToBitmap(int width, int height) const {
    Painter& painter = Drawing::GetPainter();
    return painter.Capture(width, height, [&] { Draw(painter, Rect{{}, painter.Size()}); });
}

void Camera::OnActivated() {
    activeCameras->insert(this);
}

void Camera::OnDeactivated() {
    activeCameras->erase(this);
}
