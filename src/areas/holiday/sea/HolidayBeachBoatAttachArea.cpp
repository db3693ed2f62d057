/*
 * Seats passengers at two points and lets the boat be dragged only after one has sat down. A
 * passenger goes from OnActionTriggered through PositionItem to OnItemPositioned, or leaves
 * through OnActionInterrupted. Between taking and sitting, isFallingDown bars others, and the item
 * is held inactive until it sits. SetCarDrag ties the drag colliders to these steps.
 */
#include "areas/holiday/sea/HolidayBeachBoatAttachArea.h"

#include "common/drag/QZDrag.h"
#include "core/items/ItemDraggable.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

void HolidayBeachBoatAttachArea::Describe(Type<HolidayBeachBoatAttachArea>& type) {
    using Bench = HolidayBeachBoatAttachArea;
    type.Base<ActionAreaAttachSlot>()
        .Required("attachPoint1", &Bench::attachPoint1)
        .Required("attachPoint2", &Bench::attachPoint2)
        .Optional("edgeCollider2d", &Bench::edgeCollider2d)
        .Optional("dragColliders", &Bench::dragColliders)
        .Optional("drag", &Bench::drag);
}

void HolidayBeachBoatAttachArea::Initialize() {
    ActionAreaAttachSlot::Initialize();
    // An empty boat cannot be dragged.
    SetCarDrag(false);
}

// One passenger at a time: while one is on its way to the seat, the next is refused.
bool HolidayBeachBoatAttachArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return !isFallingDown && ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

void HolidayBeachBoatAttachArea::OnActionTriggered(Ref<ItemDraggable> item) {
    item->ToggleObjectChecked(ObjectState::InActive, true);
    // Set before the base call, so that if the base seats the item at once, the clearing in
    // OnItemPositioned is not overwritten.
    isFallingDown = true;
    ActionAreaAttachSlot::OnActionTriggered(item);
}

void HolidayBeachBoatAttachArea::PositionItem(Ref<ItemDraggable> item, bool useTween,
                                              std::optional<Vec2> desiredPosition) {
    const auto passengers = PossessedItems();
    // A lone passenger gets the first point.
    slotAttachPoint = attachPoint1;
    if (passengers.size() >= 2) {
        const Vec2 first = passengers.front()->Self()->Position();
        // The earlier passenger's place is told by which point is nearer. With points at x 0 and 2
        // and the passenger at 1.9, the distances are 1.9 and 0.1, so it sits at two and the
        // newcomer gets point one. An equal distance counts as sitting at one.
        const bool firstSitsAtTwo =
            glm::distance(first, Vec2(attachPoint1->Position())) > glm::distance(first, Vec2(attachPoint2->Position()));
        slotAttachPoint = firstSitsAtTwo ? attachPoint1 : attachPoint2;
    }
    // The attach point must be chosen before the base positions the item.
    ActionAreaAttachSlot::PositionItem(item, useTween, desiredPosition);
}

void HolidayBeachBoatAttachArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    isFallingDown = false;
    item->ToggleObjectChecked(ObjectState::Active, true);
    SetCarDrag(true);
}

void HolidayBeachBoatAttachArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnActionInterrupted(item);
    // Also when the other passenger stays: the boat waits for somebody to sit down again.
    SetCarDrag(false);
    // Also clears the way when a passenger is taken off before it sat down.
    isFallingDown = false;
}

void HolidayBeachBoatAttachArea::SetCarDrag(bool enableCollider) {
    for (const Ref<Collider>& collider : dragColliders) collider->SetEnabled(enableCollider);
    // Switching the colliders off does not rely on ending a drag already under way, so that is
    // stopped as well.
    if (!enableCollider && drag) drag->ForceStopDragging();
}

void HolidayBeachBoatAttachArea::OnObjectDestroyed() {
    ActionAreaAttachSlot::OnObjectDestroyed();
    // The tweens killed are those of the parent object, if there is one.
    if (Self()->Parent()) Tweens::Kill(Self()->Parent());
}
