/*
 * Passes a drag's start, movement and end on as events that carry the target's own object, so that
 * a machine part can follow the finger without being dragged itself. A finger that landed
 * elsewhere can be fed into the same drag through its first touch receiver.
 */
#include "areas/pets/first_aid/FirstAidCenterDraggableTarget.h"

#include "common/drag/QZDrag2D.h"
#include "common/input/QZRaycastReceiver.h"

void FirstAidCenterDraggableTarget::Describe(Type<FirstAidCenterDraggableTarget>& type) {
    type.Base<Component>()
        .Derived("drag", &FirstAidCenterDraggableTarget::drag)
        .Raises("OnItemDragStart", &FirstAidCenterDraggableTarget::OnItemDragStart)
        .Raises("OnItemDragging", &FirstAidCenterDraggableTarget::OnItemDragging)
        .Raises("OnItemDragEnd", &FirstAidCenterDraggableTarget::OnItemDragEnd);
}

void FirstAidCenterDraggableTarget::Initialize() {
    drag->OnDragStart.Bind(this, &FirstAidCenterDraggableTarget::HandleOnDragStart);
    drag->OnDragging.Bind(this, &FirstAidCenterDraggableTarget::HandleOnDragging);
    drag->OnDragEnd.Bind(this, &FirstAidCenterDraggableTarget::HandleOnDragEnd);
}

void FirstAidCenterDraggableTarget::TakeOver(const QZRaycastHit& hit) {
    const auto& receivers = drag->GetSettings().raycastReceivers;
    if (receivers.empty() || !receivers.front())
        return Log::Error("{} has no touch receiver to hand a finger to", Self()->Name());
    receivers.front()->OnReceiverTouch(hit);
}

void FirstAidCenterDraggableTarget::HandleOnDragStart() {
    isDragging = true;
    OnItemDragStart.Raise(Self());
}

void FirstAidCenterDraggableTarget::HandleOnDragging() {
    OnItemDragging.Raise(Self());
}

void FirstAidCenterDraggableTarget::HandleOnDragEnd() {
    // The flag drops after the event, as it is set before the start event, so listeners to all
    // three events see IsDragging() true.
    OnItemDragEnd.Raise(Self());
    isDragging = false;
}
