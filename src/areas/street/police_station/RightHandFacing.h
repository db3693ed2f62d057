#pragma once

#include "core/items/ItemDraggable.h"

/// Things with a front, such as a water gun or a megaphone, turn round in a right hand so as to point away.
namespace RightHandFacing {

/// The base rotation, turned about y in a right hand unless the item is wrapped.
Vec3 Rotation(const ItemDraggable& item, Vec3 base, ItemRotationType type);
/// Turns the item at once when the area is a character's right hand.
void OnTriggeredArea(const ItemDraggable& item, Ref<ActionArea> area);
/// Back to facing the usual way.
void Straighten(const ItemDraggable& item);

} // namespace RightHandFacing
