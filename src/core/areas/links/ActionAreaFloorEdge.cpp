/*
 * For an item let go below the linked floor, tries the waters found at the floor's bottom edge
 * before acting as a plain link. UnderFloorPoint decides which case applies, and its point serves
 * both as the start of the search and as the target in the water.
 */
#include "core/areas/links/ActionAreaFloorEdge.h"

#include "core/areas/water/ActionAreaDiving.h"
#include "core/items/ItemDraggable.h"
#include "core/sorting/SortedRaycaster.h"
#include "engine/physics/Collider.h"

/// How far inside the floor's bottom the water is looked for: only water that runs down to the floor's bottom is met.
constexpr float InsideFloor = 0.01f;

void ActionAreaFloorEdge::Describe(Type<ActionAreaFloorEdge>& type) {
    type.Base<ActionAreaLink>();
}

bool ActionAreaFloorEdge::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    if (const auto point = item ? UnderFloorPoint(item) : std::nullopt) {
        const auto waters = SortedRaycaster::RaycastForwardSorted<ActionAreaDivingBase>(*point, item->RaycastMask());
        // A water that refuses the item gives way to the next in sorted order; if none takes it,
        // the plain link below does its work.
        for (const auto& [water, hit] : waters)
            if (water->CanItemTriggerArea(item, false) && water->TriggerAction(item, useTween, *point)) return true;
    }
    return ActionAreaLink::TriggerAction(item, useTween, desiredPosition);
}

std::optional<Vec2> ActionAreaFloorEdge::UnderFloorPoint(Ref<ItemDraggable> item) const {
    const Ref<Collider> floor = linkedArea ? linkedArea->AreaCollider() : nullptr;
    if (!floor) return std::nullopt;
    const Vec2 at = item->Self()->Position();
    const float bottom = floor->Bounds().min.y;
    // An item level with the bottom still counts as on the floor. With a bottom of -5, y -5 gives
    // no point and y -6 gives -4.99.
    if (at.y >= bottom) return std::nullopt;
    return Vec2(at.x, bottom + InsideFloor);
}
