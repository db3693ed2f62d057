/*
 * Fits objects and outlines to a box or a screen. KeepInSquareArea clamps a position again and
 * again, at the moments its flags select, while ScreenAlign moves its object and then disables
 * itself. AspectRatioHelper rebuilds its list of outlines on every frame, so they follow the
 * camera and the screen.
 */
#include "common/behaviours/ScreenFitting.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"

void KeepInSquareArea::Describe(Type<KeepInSquareArea>& type) {
    type.Base<Component>()
        .Optional("local", &KeepInSquareArea::local)
        .Optional("worldCenter", &KeepInSquareArea::worldCenter)
        .Optional("size", &KeepInSquareArea::size)
        .Optional("doOnFixedUpdate", &KeepInSquareArea::doOnFixedUpdate)
        .Optional("doOnLateUpdate", &KeepInSquareArea::doOnLateUpdate)
        .Optional("doOnUpdate", &KeepInSquareArea::doOnUpdate)
        .Raises("OnPositionCorrect", &KeepInSquareArea::OnPositionCorrect);
}

void KeepInSquareArea::KeepInSquare() {
    const auto inside = [&](Vec3 point) {
        // Each axis is clamped by itself to half the size either way: centre 0 and size 4 turn 3
        // into 2. An axis of size 0, the default, is pinned to the centre.
        return glm::clamp(point, worldCenter - size / 2.f, worldCenter + size / 2.f);
    };
    if (local)
        Self()->SetLocalPosition(inside(Self()->LocalPosition()));
    else
        Self()->SetPosition(inside(Self()->Position()));
    OnPositionCorrect.Raise(this);
}

void KeepInSquareArea::OnPhysicsStep() {
    if (doOnFixedUpdate) KeepInSquare();
}

void KeepInSquareArea::OnFrame() {
    if (doOnUpdate) KeepInSquare();
}

void KeepInSquareArea::OnLateFrame() {
    if (doOnLateUpdate) KeepInSquare();
}

void ScreenAlign::Describe(Type<ScreenAlign>& type) {
    type.Base<Component>()
        .Optional("cameraToAlignTo", &ScreenAlign::cameraToAlignTo)
        .Optional("manualAlignment", &ScreenAlign::manualAlignment)
        .Optional("mode", &ScreenAlign::mode)
        .Optional("oldScreenWidth", &ScreenAlign::oldScreenWidth)
        .Optional("oldScreenHeight", &ScreenAlign::oldScreenHeight)
        .Optional("distanceFromLeftEdge", &ScreenAlign::distanceFromLeftEdge)
        .Action("Align", &ScreenAlign::Align);
}

void ScreenAlign::OnCreated() {
    // With manualAlignment the object stays put until the Align action is called.
    if (!manualAlignment) Align();
}

void ScreenAlign::Align() {
    if (!cameraToAlignTo) return;
    Vec3 pixel = cameraToAlignTo->WorldToScreen(Self()->Position());
    float share = distanceFromLeftEdge;
    if (mode == Mode::RelativeToScreenSizeBased) {
        // The width the old screen would have at today's height. On 1920x1080, 1024x768 gives
        // 1440; an object at pixel 1320 is 360 right of the middle, a share of 0.75, and moves to
        // pixel 1440. The share comes from the present position, so a second call would shift it
        // further.
        const float referenceWidth = Screen::Height() * oldScreenWidth / oldScreenHeight;
        share = 0.5f + (pixel.x - Screen::Width() / 2) / referenceWidth;
    }
    pixel.x = share * Screen::Width();
    Self()->SetPosition(cameraToAlignTo->ScreenToWorld(pixel));
    DisableAfterSetPosition();
}

AspectRatioData::AspectRatioData(int width, int height, std::string name, const Camera& camera)
    : aspectratio(float(width) / float(height)), name(std::move(name)) {
    const Vec2 middle = glm::floor(Screen::Size() / 2.f);
    // For 16:9 at a height of 900 this is 800 by 450. On a screen 1440 wide the left corners then
    // lie at pixel -80, outside the visible picture.
    const Vec2 half{Screen::Height() * aspectratio / 2, middle.y};
    const auto corner = [&](Vec2 side) {
        return camera.ScreenToWorld(Vec3(middle + half * side, Camera::NearDistance));
    };
    lb = corner({-1, -1});
    rb = corner({1, -1});
    lt = corner({-1, 1});
    rt = corner({1, 1});
}

void AspectRatioHelper::Describe(Type<AspectRatioHelper>& type) {
    type.Base<Component>().Optional("Resolutions", &AspectRatioHelper::Resolutions);
}

void AspectRatioHelper::ReadData() {
    data.clear();
    for (const std::string& resolution : Resolutions) {
        // Both separators are accepted, so "16:9" and "16x9" give the same sides.
        const auto sides = Split(ReplaceAll(resolution, ":", "x"), 'x');
        if (sides.size() < 2) return;
        // A side that is no number becomes 0 and is reported below with the other impossible
        // sizes.
        const int width = ParseInt(sides[0]).value_or(0), height = ParseInt(sides[1]).value_or(0);
        const Ref<Camera> camera = Get<Camera>();
        if (!camera) return Log::Error("You need to attach this script to an object with a camera component !");
        if (width <= 0 || height <= 0) {
            Log::Error("AspectRatioHelper: '{}' is no resolution", resolution);
            continue;
        }
        const float aspect = data.emplace_back(width, height, resolution, *camera).aspectratio;
        // Colours are kept between reads, or the outlines would change colour on every frame.
        // 1024x768 and 4:3 have the same ratio and share one. ColorOf relies on each outline's
        // ratio having been entered here.
        if (!aspects.contains(aspect)) aspects[aspect] = {Random::Value(), Random::Value(), Random::Value(), 1};
    }
}
