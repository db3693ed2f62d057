/*
 * Instead of holding an item, computes a new position from redirectPoint and lets the item look
 * for an area there. The filter is asked again inside TriggerAction, so a direct call obeys it as
 * well.
 */
#include "core/areas/links/ActionAreaRedirect.h"

#include "core/items/ItemDraggable.h"
#include "engine/physics/Collider.h"

void ActionAreaRedirect::Describe(Type<ActionAreaRedirect>& type) {
    type.Base<ActionArea>()
        .Required("redirectPoint", &ActionAreaRedirect::redirectPoint)
        .Optional("mode", &ActionAreaRedirect::mode)
        .Optional("byFeet", &ActionAreaRedirect::byFeet);
}

bool ActionAreaRedirect::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionArea::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    // With byFeet, the item's own position must lie within the bounds; an area without a collider
    // skips this test.
    return !byFeet || !AreaCollider() || AreaCollider()->Bounds().Contains(Vec2(item->Self()->Position()));
}

bool ActionAreaRedirect::TriggerAction(Ref<ItemDraggable> item, bool, std::optional<Vec2>) {
    // What it does not take, or what nothing takes where it sends it, goes on to the areas behind it or under it.
    return item && CanItemTriggerArea(item, false) && Forward(item, [&] {
               item->TryToAttach({}, GetRederectPosition(item->Self()->Position()), true);
               // Success is judged by whether the item has a holder after the attempt.
               return bool(item->Holder());
           });
}

Vec2 ActionAreaRedirect::GetRederectPosition(Vec2 currentPosition) const {
    const Vec2 point = redirectPoint->Position();
    // For an item at (2, 3) and a point at (8, 5), ToPoint gives (8, 5), ChangeX gives (8, 3) and
    // ChangeY gives (2, 5).
    return {mode == Mode::ChangeY ? currentPosition.x : point.x, mode == Mode::ChangeX ? currentPosition.y : point.y};
}
