#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

/// Ready-made anchors with their pivots. The edges stretch along their side; Fill does both ways.
NAMED_ENUM(Anchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight, BottomEdge, TopEdge,
           LeftEdge, RightEdge, Fill);

/// A rectangle of the interface, tied to anchors in its parent's. y grows upwards, and the world of a canvas is the
/// screen in pixels. In data, `at` is the anchored position; `size` is added to the span between the anchors.
/// The object may be moved, scaled and turned like any other.
class UIRect : public Component {
public:
    static void Describe(Type<UIRect>& type);

    void SetAnchor(Anchor preset);
    /// From (0, 0) at the parent's bottom left to (1, 1).
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot);

    Vec2 AnchoredPosition() const { return Vec2(Self()->LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    Tween MoveTo(Vec2 anchoredPosition, float seconds);
    Vec2 SizeDelta() const { return size; }
    void SetSizeDelta(Vec2 delta) { size = delta; }
    /// The real size, in the canvas's units.
    Vec2 Size() const { return ParentRect().Size() * (anchorMax - anchorMin) + size; }
    void SetSize(Vec2 wanted) { size += wanted - Size(); }

    /// Around the pivot.
    Rect LocalRect() const { return {-pivot * Size(), (1.f - pivot) * Size()}; }
    /// In screen pixels.
    Rect ScreenRect() const { return LocalRect().Transformed(Self()->WorldMatrix()); }
    Rect ParentRect() const;
    bool Contains(Vec2 screenPoint) const;
    /// Places the rectangle at this part of its parent's.
    void Occupy(Rect inParent);

    /// Moves the object after its anchors. The canvas does this in every frame.
    void FollowAnchors();

    void OnLoaded() override;

private:
    std::optional<Anchor> anchor;
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 size{0};
    /// Where the anchored position counts from, as of the last FollowAnchors.
    Vec2 anchorPoint{0};
};

/// A component that needs a UIRect beside it.
class UIElement : public Component {
public:
    static void Describe(Type<UIElement>& type);

    Ref<UIRect> GetRect() const;
    /// Called in every frame after those of the children, to size and place things.
    virtual void Arrange() {}

private:
    mutable Ref<UIRect> rect;
};
