/*
 * Lets the attach area choose a resting position as usual, then clamps it into redirectArea, so
 * the zone that catches an item and the surface it lands on can differ.
 */
#include "core/areas/links/ActionAreaAttachRedirect.h"

#include "core/items/ItemDraggable.h"
#include "engine/physics/Collider.h"

void ActionAreaAttachRedirect::Describe(Type<ActionAreaAttachRedirect>& type) {
    type.Base<ActionAreaAttach>().Required("redirectArea", &ActionAreaAttachRedirect::redirectArea);
}

Vec2 ActionAreaAttachRedirect::GetItemTargetPosition(Vec2 itemPosition, std::optional<Vec2> desiredPosition) {
    return GetClampPositionInArea(redirectArea, ActionAreaAttach::GetItemTargetPosition(itemPosition, desiredPosition));
}
