// The sun and the moon keep to the open sky: in every location, at every pan position of every floor, by day and by
// night, in windows of 4:3, 16:9 and 21:9, nothing but the sky is drawn where they are drawn, in front or behind.

#include "content/characters/Animal.h"
#include "content/props/daynight/DayNightController.h"
#include "core/camera/CameraController.h"
#include "core/camera/CameraFloorLevel.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/Screen.h"
#include "engine/drawing/VectorSprite.h"
#include "support/LocationTest.h"
#include "support/Locations.h"

#include <map>

namespace {

/// How finely the pictures are looked at, in pixels to a world unit.
constexpr float PixelsPerUnit = 5;
/// What is less opaque than this, as a veil of dusk, lets the sun show through.
constexpr float OpaqueAlpha = 0.5f;
/// Between two pan positions, in world units.
constexpr float PanStep = 1;

/// The sky that the sun and the moon are seen against: its pictures by day and by night, the clouds, and the water
/// that stands for it under the sea. Named so, or under something named so.
bool IsSky(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        const std::string& name = object->Name();
        if (name.ends_with("Sky") || name.ends_with("SkyNight") || name.ends_with("Water") || name == "Clouds")
            return true;
    }
    return false;
}

/// Whether a renderer draws something opaque at a point of the world: a picture by its pixels, anything else by its
/// box.
class Coverage {
public:
    bool Covers(const Renderer& renderer, Vec2 point) {
        const auto* sprite = dynamic_cast<const VectorSprite*>(&renderer);
        if (!sprite) return renderer.WorldBounds().Contains(point);
        const Picture picture = sprite->GetPicture();
        const auto inverse = renderer.WorldPlacement().Inverse();
        if (!picture || !inverse) return false;
        const Vec2 local = inverse->Apply(point);
        const Rect bounds = picture.Bounds();
        const Bitmap& bitmap = BitmapOf(picture);
        const int column = int((local.x - bounds.min.x) * PixelsPerUnit);
        const int row = int((bounds.max.y - local.y) * PixelsPerUnit);
        if (column < 0 || row < 0 || column >= bitmap.Width() || row >= bitmap.Height()) return false;
        return bitmap.ColorAt(column, row).a >= OpaqueAlpha;
    }

private:
    const Bitmap& BitmapOf(Picture picture) {
        auto found = bitmaps.find(picture.Source());
        if (found == bitmaps.end()) found = bitmaps.emplace(picture.Source(), picture.ToBitmap(PixelsPerUnit)).first;
        return found->second;
    }

    std::map<const void*, Bitmap> bitmaps;
};

/// The sun or the moon, and what it is drawn with.
struct Body {
    Ref<Object> object;
    std::vector<Ref<Renderer>> renderers;
    Rect box;
};

class Sky : public LocationTest, public testing::WithParamInterface<std::string> {
protected:
    /// The wheel's sun and moon, and those that stand still in the sky and are shown only by day or only by night;
    /// not a painted sun that spins on a tap.
    static std::vector<Ref<Object>> SunsAndMoons(Ref<DayNightController> dayNight) {
        std::map<Ref<Object>, int> shownAt;
        for (const bool isNight : {false, true}) {
            dayNight->SetTimeState(isNight ? TimeState::Night : TimeState::Day);
            for (const auto& renderer : Object::FindAll<Renderer>(Inactive::Include))
                for (Ref<Object> object = renderer->Self(); object; object = object->Parent())
                    if (IsSunOrMoon(object->Name())) {
                        shownAt[object] |= renderer->IsShown() && renderer->Alpha() > 0 ? 1 << int(isNight) : 0;
                        break;
                    }
        }
        std::vector<Ref<Object>> bodies;
        for (const auto& [object, times] : shownAt)
            if (object->IsInside(dayNight->Self()) || times == 1 || times == 2) bodies.push_back(object);
        return bodies;
    }

    static bool IsSunOrMoon(std::string_view name) { return name == "Sun" || name == "Moon" || name == "MoonNight"; }

    /// The sun by day and the moon by night, as far as the view shows them; the other one is under the ground.
    static std::vector<Body> InView(const std::vector<Ref<Object>>& bodies, const Camera::Shot& shot, bool isNight,
                                    const Rect& view) {
        std::vector<Body> seen;
        for (const auto& object : bodies) {
            if ((object->Name() == "Sun") == isNight) continue;
            Body body{object};
            for (const auto& renderer : shot.renderers)
                if (renderer->Self()->IsInside(object)) {
                    body.box =
                        body.renderers.empty() ? renderer->WorldBounds() : body.box.Including(renderer->WorldBounds());
                    body.renderers.push_back(renderer);
                }
            if (!body.renderers.empty() && body.box.Overlaps(view)) seen.push_back(std::move(body));
        }
        return seen;
    }

    /// How much of the view, in square world units, the renderer draws opaque where the body does.
    float Meets(const Body& body, const Renderer& renderer, const Rect& view) {
        const Rect other = renderer.WorldBounds();
        const Rect both{glm::max(glm::max(body.box.min, other.min), view.min),
                        glm::min(glm::min(body.box.max, other.max), view.max)};
        if (both.min.x >= both.max.x || both.min.y >= both.max.y) return 0;
        constexpr float Step = 1 / PixelsPerUnit;
        float area = 0;
        for (float y = both.min.y + Step / 2; y < both.max.y; y += Step)
            for (float x = both.min.x + Step / 2; x < both.max.x; x += Step) {
                if (!coverage.Covers(renderer, {x, y})) continue;
                if (std::ranges::any_of(body.renderers, [&](const auto& part) {
                        return coverage.Covers(*part, {x, y});
                    }))
                    area += Step * Step;
            }
        return area;
    }

    /// Whether the top or the bottom of the view cuts the body. What stands still in the sky may leave by the sides.
    bool IsCut(const Body& body, const Rect& view) {
        if (body.box.min.y >= view.min.y && body.box.max.y <= view.max.y) return false;
        constexpr float Step = 1 / PixelsPerUnit;
        for (float y = body.box.min.y + Step / 2; y < body.box.max.y; y += Step)
            for (float x = body.box.min.x + Step / 2; x < body.box.max.x; x += Step)
                if ((y < view.min.y || y > view.max.y) && x > view.min.x && x < view.max.x &&
                    std::ranges::any_of(body.renderers, [&](const auto& part) {
                        return coverage.Covers(*part, {x, y});
                    }))
                    return true;
        return false;
    }

    Coverage coverage;
};

TEST_P(Sky, TheSunAndTheMoonNeverMeetTheSceneryAtAnyPanInAnyWindow) {
    Enter(GetParam());
    Run(1);
    const auto dayNight = Object::FindFirst<DayNightController>();
    if (!dayNight) GTEST_SKIP() << "no day and night";
    const std::vector<Ref<Object>> bodies = SunsAndMoons(dayNight);
    const auto controller = Manager()->GetCameraController();
    const auto camera = controller->MainCamera();
    const auto& floors = controller->FloorLevelContainer()->FloorLevels();

    /// The first time that each thing met the sun or the moon.
    std::map<std::string, std::pair<float, std::string>> met;
    std::map<std::string, std::string> cut;
    for (const Vec2& window : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2560, 1080)}) {
        Screen::SetSize(window);
        for (const bool isNight : {false, true}) {
            dayNight->SetTimeState(isNight ? TimeState::Night : TimeState::Day);
            Step();
            for (int floor = 0; floor < Count(floors); ++floor) {
                const Rect bounds = floors[std::size_t(floor)]->FloorBounds();
                std::optional<float> last;
                for (float x = bounds.min.x; x <= bounds.max.x + PanStep; x += PanStep) {
                    controller->SetCameraPosition({x, bounds.Center().y}, floor);
                    Step();
                    const float at = camera->Self()->Position().x;
                    if (std::exchange(last, at) == at) continue;
                    const Rect view = camera->WorldRect();
                    const Camera::Shot shot = camera->Take(camera->PixelRect());
                    for (const Body& body : InView(bodies, shot, isNight, view)) {
                        if (IsCut(body, view))
                            cut.emplace(body.object->Name(), fmt::format("{}x{}, with the view at x {:.1f} on floor {}",
                                                                         window.x, window.y, at, floor));
                        for (const auto& renderer : shot.renderers) {
                            const Ref<Object> thing = renderer->Self();
                            // The characters, whom a finger is always taking about, and the buttons on the view
                            // are not scenery; the things to carry, where they lie or wait in the scene, are.
                            if (thing->IsInside(body.object) || IsSky(thing) || renderer->GetInParents<Animal>() ||
                                renderer->GetInParents<CameraController>())
                                continue;
                            const float area = Meets(body, *renderer, view);
                            if (area <= 0) continue;
                            auto& worst = met[thing->Path()];
                            if (area > worst.first)
                                worst = {area, fmt::format("the {} at {}x{}, with the view at x {:.1f} on floor {}",
                                                           body.object->Name(), window.x, window.y, at, floor)};
                        }
                    }
                }
            }
        }
    }
    Screen::SetSize(Vec2(1280, 720));
    for (const auto& [body, where] : cut)
        ADD_FAILURE() << GetParam() << ": the view cuts the " << body << " at " << where;
    for (const auto& [thing, where] : met)
        ADD_FAILURE() << GetParam() << ": " << thing << " meets " << where.second << " area " << where.first;
}

INSTANTIATE_TEST_SUITE_P(, Sky, testing::ValuesIn(PackagedLocations()), [](const auto& info) { return info.param; });

} // namespace
