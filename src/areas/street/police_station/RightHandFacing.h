#pragma once

#include "core/items/ItemDraggable.h"

/// Things with a front, such as a water gun or a megaphone, turn round in a right hand so as to point away from the
/// holder. The item keeps one and tells it where it goes.
class RightHandFacing {
public:
    /// The base rotation, turned about y while the item is in a right hand, unless it is wrapped.
    Vec3 Rotation(const ItemDraggable& item, Vec3 base, ItemRotationType type) const;
    /// Turns the item at once when the area is a character's right hand.
    void OnTriggeredArea(const ItemDraggable& item, Ref<ActionArea> area);
    void OnDetachedFromArea(Ref<ActionArea> area);
    /// Back to facing the usual way.
    static void Straighten(const ItemDraggable& item);

private:
    Ref<ActionArea> rightHand;
};
