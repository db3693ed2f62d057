/*
 * Describes the running game as data, for a caller that sees no picture. DescribeGame walks the
 * components, picks out the objects that count as things and has DescribeThing report each of
 * them. To find where a thing can be touched, candidate pixels are tried against the hit tests of
 * the game, so that a covered spot is not offered. Pixels count from the bottom left in here until
 * TouchPixelOf flips them.
 */
#include "app/Look.h"

#include "common/drag/QZDrag.h"
#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "common/input/QZRaycaster.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "engine/audio/Audio.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/Screen.h"
#include "engine/objects/Scenes.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

/// The whole pixel nearest to the middle of the visible part of `area` that passes the test.
std::optional<Vec2> FindPixel(Rect area, const std::function<bool(Vec2)>& passes) {
    // Ring 0 is the middle and ring 6 the outermost square, so at most 13 by 13, or 169, pixels
    // are tried.
    constexpr int Rings = 6;
    // One pixel in from each border of the screen.
    const Rect screen{Vec2(1), Screen::Size() - 1.f};
    if (!area.Overlaps(screen)) return std::nullopt;
    // Cut to the screen first, so that the search starts in the middle of what shows: a span from
    // -100 to 301 becomes 1 to 301, with its middle at 151.
    area = {screen.ClosestPoint(area.min), screen.ClosestPoint(area.max)};
    for (int ring = 0; ring <= Rings; ++ring)
        for (int y = ring; y >= -ring; --y)
            for (int x = -ring; x <= ring; ++x) {
                // The inner points of this square were tried in earlier rings.
                if (std::max(std::abs(x), std::abs(y)) != ring) continue;
                // Dividing by 6.5 keeps the outermost ring inside the edge: with a half width of
                // 65, x = 6 lies 60 from the middle. Rounding comes before the test, so the pixel
                // returned is the very one that passed.
                const Vec2 pixel = glm::round(area.Center() + area.Extents() * Vec2(x, y) / (Rings + 0.5f));
                if (passes(pixel)) return pixel;
            }
    return std::nullopt;
}

Rect OnScreen(const Camera& camera, Rect world) {
    const Vec2 corner = camera.WorldToScreen(world.min);
    // Grown from one corner to take in the other, so the sides come out in order even if the
    // camera swaps them.
    return Rect{corner, corner}.Including(camera.WorldToScreen(world.max));
}

std::optional<Vec2> PixelOf(Ref<QZRaycastReceiver> receiver) {
    if (!receiver || !receiver->IsActiveAndEnabled() || !QZInput::Instance()->IsInputEnabled()) return std::nullopt;
    const auto reaches = [&](Vec2 pixel) {
        // The raycaster is also told whether a UI graphic lies at the pixel.
        const auto hit = QZRaycaster::Cast(pixel, bool(UI::HitAt(pixel)));
        // Something else in front gives another receiver, and the search goes on to the next
        // pixel.
        return hit && hit->raycastReceiver == receiver;
    };
    // A receiver may have several colliders and be seen by several cameras; the first pair with a
    // pixel that passes decides.
    for (const Ref<Collider>& collider : receiver->Self()->GetAll<Collider>())
        for (const Ref<Camera>& camera : Camera::All())
            if (auto pixel = FindPixel(OnScreen(*camera, collider->Bounds()), reaches)) return pixel;
    return std::nullopt;
}

std::optional<Vec2> PixelOf(Ref<ActionArea> area) {
    const Ref<Collider> collider = area->AreaCollider();
    const Ref<Camera> camera = Camera::Main();
    if (!collider || !camera) return std::nullopt;
    return FindPixel(OnScreen(*camera, collider->Bounds()),
                     [&](Vec2 pixel) { return collider->Contains(camera->ScreenToWorld(pixel)); });
}

std::optional<Vec2> PixelOf(Ref<UIControl> control) {
    if (!control->IsInteractable() || !UI::IsInputEnabled()) return std::nullopt;
    return FindPixel(control->GetRect()->ScreenRect(), [&](Vec2 pixel) {
        const Ref<UIGraphic> hit = UI::HitAt(pixel);
        // A hit on a graphic within the control, such as a label, counts for the control, as the
        // search goes up through the parents.
        return hit && hit->GetInParents<UIControl>() == control;
    });
}

// Tries the ways to touch an object in a fixed order: UI control, the receivers of its drag, its
// own receiver, and last its drop area.
std::optional<Vec2> ScreenPixelOf(const Object& object) {
    if (const auto control = object.Get<UIControl>()) return PixelOf(control);
    if (const auto drag = object.Get<QZDrag>())
        for (const Ref<QZRaycastReceiver>& receiver : drag->GetSettings().raycastReceivers)
            if (auto pixel = PixelOf(receiver)) return pixel;
    // An item stops here even without a pixel. Otherwise an item that also has a drop area would
    // report a place where it cannot be picked up.
    if (auto pixel = PixelOf(object.Get<QZRaycastReceiver>()); pixel || object.Get<ItemBase>()) return pixel;
    const auto area = object.Get<ActionArea>();
    return area ? PixelOf(area) : std::nullopt;
}

bool IsThing(const Component& component) {
    return dynamic_cast<const ItemBase*>(&component) || dynamic_cast<const ActionArea*>(&component) ||
           dynamic_cast<const QZRaycastReceiver*>(&component) || dynamic_cast<const UIControl*>(&component);
}

Data TypesOf(const Object& object) {
    std::vector<std::string> names;
    // Base types are listed too, so a caller can ask for a general type without knowing the exact
    // one. Names shared by several components appear once.
    for (const Ref<Component>& component : object.GetAll<Component>())
        for (const std::string& name : component->GetType().Lineage())
            if (name != "Component") AddUnique(names, name);
    return Encode(names);
}

/// The area that the item rests in, as the item itself knows it.
Data HolderOf(Ref<ItemDraggable> item) {
    const Ref<ActionArea> holder = item ? item->Holder() : nullptr;
    return holder ? Data(holder->Self()->Path()) : Data();
}

/// In the world, to a thousandth, as the save file has it.
double RoundedPlace(float coordinate) {
    // 1.23456 becomes 1.235. The sum is done in double, because a float near 1.235 would show
    // stray digits when written out.
    return std::round(double(coordinate) * 1000) / 1000;
}

Data DescribeThing(const Object& object) {
    const auto saveable = object.Get<SaveableObject>();
    const auto item = object.Get<ItemBase>();
    const auto pixel = TouchPixelOf(object);
    // The keys are present for all things, with null where one does not apply, so a caller need
    // not test for missing entries.
    Data thing = Data::Map(
        {{"path", object.Path()},
         {"types", TypesOf(object)},
         {"id", saveable ? Data(saveable->UniqueDataID()) : Data()},
         {"item", item ? Data(item->ItemId()) : Data()},
         {"holder", HolderOf(object.Get<ItemDraggable>())},
         {"at", pixel ? Data::List({int(pixel->x), int(pixel->y)}) : Data()},
         {"place", item ? Data::List({RoundedPlace(object.Position().x), RoundedPlace(object.Position().y)}) : Data()},
         {"scale", std::round(object.LocalScale().y * 1e4f) / 1e4f},
         {"worldScale", std::round(object.WorldScale().y * 1e4f) / 1e4f},
         {"layer", nullptr},
         {"order", nullptr}});
    // Without a sorting proxy, layer and order stay null.
    if (const auto depth = object.Get<IQZRaycastReceiverSortingProxy>()) {
        thing.Set("layer", EnumName(SortingLayerAt(depth->GetSortingLayerValue())));
        thing.Set("order", depth->GetOrderInLayer());
    }
    return thing;
}

} // namespace

std::optional<Vec2> TouchPixelOf(const Object& object) {
    const auto pixel = object.IsActiveInScene() ? ScreenPixelOf(object) : std::nullopt;
    // The reverse of the flip in Driver, so the result can be given straight to its touch
    // commands: at height 720, 700 from the bottom is 20 from the top.
    return pixel ? std::optional(Vec2(pixel->x, Screen::Height() - pixel->y)) : std::nullopt;
}

Data DescribeGame() {
    Data things = Data::List();
    Ref<Object> last;
    // An object can have several components that make it a thing. Remembering the last one
    // described avoids repeats, provided FindAll gives the components of an object one after
    // another.
    for (const Ref<Component>& component : Object::FindAll<Component>())
        if (component->Self() != last && IsThing(*component)) things.Add(DescribeThing(*(last = component->Self())));
    // Taking the started sounds uses them up, so asking for a description changes what the next
    // one holds.
    return Data::Map({{"scene", Scenes::Active()->Name()},
                      {"loading", OddmereLoader::IsLoading()},
                      {"errors", Log::ErrorCount()},
                      {"sounds", Encode(Audio::TakeStartedSounds())},
                      {"texts", Encode(UI::VisibleTexts())},
                      {"things", std::move(things)}});
}
