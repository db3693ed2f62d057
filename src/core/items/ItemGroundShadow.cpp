#include "core/items/ItemGroundShadow.h"

#include "core/items/ItemDraggable.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/drawing/Placement.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

namespace {

/// A shade one world unit across, round its pivot, that is stretched to the thing's size.
constexpr std::string_view ShadowPicture = "ground#shadow";
/// Of the width of what the thing shows: the shadow stays under it, as the furniture's do.
constexpr float WidthShare = 0.8f;
/// Its height is this share of its width, within the two bounds, in world units: flat under a long thing, still seen
/// under a small one.
constexpr float Flatness = 0.16f;
constexpr float LowestHeight = 0.22f;
constexpr float HighestHeight = 0.5f;
/// A thing whose up leans less than this from straight up stands on its pivot; one turned further lies on its side.
constexpr float UprightLean = 0.02f;

bool IsUpright(const Placement& pose) {
    return pose.yAxis.y > 0 && std::abs(pose.yAxis.x) < UprightLean * glm::length(pose.yAxis);
}

} // namespace

void ItemGroundShadow::Describe(Type<ItemGroundShadow>& type) {
    type.Base<Component>();
}

Ref<ItemGroundShadow> ItemGroundShadow::MakeFor(Ref<ItemDraggable> item) {
    const Ref<Object> object = Object::Create("GroundShadow", item->Self());
    object->SetLayer(item->Self()->GetLayer());
    object->SetActive(false);
    const auto shadow = object->Add<ItemGroundShadow>();
    shadow->item = item;
    shadow->sprite = object->Add<VectorSprite>();
    shadow->sprite->SetPicture(Picture::Get(ShadowPicture));
    if (const auto controller = item->GetSortedRendererController())
        controller->OnControllerUpdated.Bind(shadow, &ItemGroundShadow::SortUnderItem);
    return shadow;
}

void ItemGroundShadow::Show(bool on) {
    if (on == IsShown()) return;
    Self()->SetActive(on);
    if (!on) return;
    followedPose.reset();
    FollowItem();
    SortUnderItem();
}

bool ItemGroundShadow::IsShown() const {
    return Self()->IsActiveSelf();
}

void ItemGroundShadow::OnLateFrame() {
    FollowItem();
}

void ItemGroundShadow::FollowItem() {
    const Ref<Object> thing = item->Self();
    const Mat4 pose = thing->WorldMatrix();
    if (followedPose == pose) return;
    followedPose = pose;
    // What it shows, as it stands now; the touch box bounds it, since a picture may reach out, as a waving arm does.
    // A wrapped thing shows its wrapping, which its touch box is.
    const auto controller = item->GetSortedRendererController();
    const Rect picture = controller && !item->IsWrapped() ? controller->PictureBounds() : Rect{};
    const auto collider = item->InputCollider();
    const Rect touch = collider ? collider->Bounds() : Rect{};
    Rect shown = picture.Width() > 0 ? Placement::Of(controller->Self()->WorldMatrix()).Enclose(picture) : touch;
    if (touch.Width() > 0 && touch.Width() < shown.Width())
        shown = Rect::Around(shown.Center(), {touch.Width(), shown.Height()});
    if (shown.Width() <= 0) return Self()->SetLocalScale(0);
    // Pictures are drawn round their foot; what lies on its side lies on the bottom of what it shows.
    const Vec2 foot = IsUpright(Placement::Of(pose)) ? Vec2(thing->Position()) : Vec2(shown.Center().x, shown.min.y);
    const float width = shown.Width() * WidthShare;
    const float height = Clamp(width * Flatness, LowestHeight, HighestHeight);
    Self()->SetPosition(foot);
    Self()->SetRotation(Quat(1, 0, 0, 0));
    const Vec2 scale = glm::abs(Vec2(thing->WorldScale()));
    Self()->SetLocalScale(Vec3(width / std::max(scale.x, 1e-4f), height / std::max(scale.y, 1e-4f), 1));
}

void ItemGroundShadow::SortUnderItem() {
    const auto controller = item->GetSortedRendererController();
    if (!controller || !IsShown()) return;
    // By layer, then order: all of an item's pictures share a layer once it is sorted.
    std::optional<std::pair<int, int>> lowest;
    for (const Ref<Renderer>& renderer : controller->Renderers()) {
        if (!renderer) continue;
        const std::pair depth{SortingLayerValue(renderer->GetSortingLayer()), renderer->Order()};
        if (!lowest || depth < *lowest) lowest = depth;
    }
    if (lowest) sprite->SetSorting(SortingLayerAt(lowest->first), lowest->second - 1);
}
