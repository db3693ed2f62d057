/*
 * Keeps a rectangle tied to a spot in its parent's. The object's local position is `anchorPoint`
 * plus the anchored position, and FollowAnchors moves both when the parent, anchors or pivot
 * change. Methods that set a position therefore call it first, or the next call would shift the
 * new position again.
 */
#include "engine/ui/UIRect.h"

void UIRect::Describe(Type<UIRect>& type) {
    type.Base<Component>()
        .Optional("anchor", &UIRect::anchor)
        .Optional("anchorMin", &UIRect::anchorMin)
        .Optional("anchorMax", &UIRect::anchorMax)
        .Optional("pivot", &UIRect::pivot)
        .Optional("size", &UIRect::size)
        .Optional("anchorPoint", &UIRect::anchorPoint);
}

void UIRect::OnLoaded() {
    if (!anchor) return;
    const Vec2 given = pivot, position = AnchoredPosition();
    SetAnchor(*std::exchange(anchor, std::nullopt));
    // SetAnchor has replaced the pivot with the preset's; one other than the default 0.5 came from
    // the data and wins.
    if (given != Vec2(0.5f)) pivot = given;
    // The parent is loaded after its children, so the anchors are followed later.
    anchorPoint = Vec2(0);
    Self()->SetLocalPosition(position);
}

void UIRect::SetAnchor(Anchor preset) {
    // In the order of the Anchor names from BottomEdge on, which the index below relies on.
    const Rect stretched[] = {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 0}, {1, 1}}};
    const int row = int(preset) / 3, column = int(preset) % 3;
    const Vec2 point = Vec2(column, row) / 2.f;
    const Rect anchors =
        preset < Anchor::BottomEdge ? Rect{point, point} : stretched[int(preset) - int(Anchor::BottomEdge)];
    pivot = anchors.Center();
    SetAnchors(anchors.min, anchors.max);
}

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    FollowAnchors();
}

void UIRect::SetPivot(Vec2 newPivot) {
    pivot = newPivot;
    FollowAnchors();
}

void UIRect::SetAnchoredPosition(Vec2 position) {
    FollowAnchors();
    Self()->SetLocalPosition(anchorPoint + position);
}

Tween UIRect::MoveTo(Vec2 anchoredPosition, float seconds) {
    return Tweens::ToVec2(
               Self(), [this] { return AnchoredPosition(); }, [this](Vec2 at) { SetAnchoredPosition(at); },
               anchoredPosition, seconds)
        .SetOwner(this);
}

Rect UIRect::ParentRect() const {
    const Ref<Object> parent = Self()->Parent();
    const Ref<UIRect> above = parent ? parent->Get<UIRect>() : nullptr;
    return above ? above->LocalRect() : Rect{};
}

bool UIRect::Contains(Vec2 screenPoint) const {
    const Vec3 scale = Self()->WorldScale();
    // A scale of zero cannot be inverted, so it is ruled out before WorldToLocal.
    return scale.x * scale.y != 0 && LocalRect().Contains(Self()->WorldToLocal(screenPoint));
}

void UIRect::Occupy(Rect inParent) {
    SetSize(inParent.Size());
    FollowAnchors();
    Self()->SetLocalPosition(inParent.min + inParent.Size() * pivot);
}

// Anchors at 1 in a parent 200 wide with a centred pivot give the point 100. When the parent grows
// to 300 the point becomes 150, and an object at 90 moves to 140, still 10 short of it.
void UIRect::FollowAnchors() {
    const Rect parent = ParentRect();
    const Vec2 point = parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
    if (point == anchorPoint) return;
    Self()->SetLocalPosition(AnchoredPosition() + point);
    anchorPoint = point;
}

void UIElement::Describe(Type<UIElement>& type) {
    type.Base<Component>();
}

Ref<UIRect> UIElement::GetRect() const {
    if (!rect) rect = Self()->GetOrAdd<UIRect>();
    return rect;
}
