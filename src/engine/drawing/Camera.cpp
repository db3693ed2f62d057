#include "engine/drawing/Camera.h"

#include "engine/base/PerRun.h"
#include "engine/drawing/DrawOrder.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/Painter.h"
#include "engine/drawing/Screen.h"

namespace {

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
    for (const Ref<Camera>& camera : *activeCameras)
        if (camera->main) return camera;
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras(activeCameras->begin(), activeCameras->end());
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vec2 low = glm::round(viewport.min * Screen::Size());
    return {low, glm::max(glm::round(viewport.max * Screen::Size()), low + 1.f)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.Width() / pixels.Height();
}

float Camera::PixelsPerUnit() const {
    return PixelRect().Height() / ViewSize().y;
}

Vec2 Camera::ViewSize() const {
    return Vec2(Aspect(), 1.f) * 2.f * std::max(size, SmallestSize);
}

Rect Camera::WorldRect() const {
    return Placement::At(Self()->Position(), 1.f, Self()->Euler().z).Enclose(Rect::Around({}, ViewSize()));
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    return {ViewportToScreen(inViewport), inViewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return Self()->Position() + Self()->Rotation() * Vec3((Vec2(point) - 0.5f) * ViewSize(), point.z);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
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

void Camera::Draw(Painter& painter, const Rect& pixels) const {
    const float pixelsPerUnit = pixels.Height() / ViewSize().y;
    const Placement view =
        Placement::At(pixels.Center(), pixelsPerUnit, -Self()->Euler().z) * Placement::At(-Self()->Position());

    std::vector<Ref<Renderer>> seen;
    for (const Ref<Renderer>& renderer : Renderer::Active()) {
        if (!renderer->IsVisible() || renderer->Alpha() <= 0.f || !mask.Contains(renderer->Self()->GetLayer()))
            continue;
        if (view.Enclose(renderer->WorldBounds()).Overlaps(pixels)) seen.push_back(renderer);
    }
    SortForDrawing(seen);

    painter.PushClip(pixels);
    if (background.a >= 1.f && pixels.Size() == painter.Size())
        painter.Clear(background);
    else
        painter.FillRect(pixels, background);
    for (const Ref<Renderer>& renderer : seen) Guard(renderer, [&] { renderer->Draw(painter, view); });
    painter.PopClip();
}

Bitmap Camera::RenderToBitmap(int width, int height) const {
    Painter& painter = Drawing::GetPainter();
    return painter.Capture(width, height, [&] { Draw(painter, {{}, painter.Size()}); });
}

void Camera::OnActivated() {
    activeCameras->insert(this);
}

void Camera::OnDeactivated() {
    activeCameras->erase(this);
}
