#pragma once

#include "engine/objects/Component.h"

class ItemDraggable;
class VectorSprite;

/// The soft shade on the floor under a thing that rests there, as the furniture draws under itself. It lies flat
/// however the thing is turned, on its foot and a little narrower than what it shows, and it is drawn just under the
/// thing's lowest picture, so never over anything in front of it. It has no collider and is not saved; the thing
/// makes it on first landing on a floor and switches it.
class ItemGroundShadow : public Component {
public:
    static void Describe(Type<ItemGroundShadow>& type);

    /// On an object of its own under the item, switched off.
    static Ref<ItemGroundShadow> MakeFor(Ref<ItemDraggable> item);

    void Show(bool on);
    bool IsShown() const;
    Ref<VectorSprite> Sprite() const { return sprite; }

    void OnLateFrame() override;

private:
    /// Lays it under the item as the item stands and turns now.
    void FollowItem();
    /// Just under the item's lowest picture, after every sorting of the item.
    void SortUnderItem();

    Ref<ItemDraggable> item;
    Ref<VectorSprite> sprite;
    /// The item's pose that it was laid out for.
    std::optional<Mat4> followedPose;
};
