/*
 * Moves its object under a front plane while a drag lasts and gives it a sorting group there, then
 * undoes both when the drag ends. The drag's own start and end events drive it, and the parent
 * noted at the start is the one the end returns to.
 */
#include "areas/pets/first_aid/FirstAidCenterDragInFrontPlane.h"

#include "common/drag/QZDrag2D.h"
#include "core/items/ItemDraggableFrontPlan.h"
#include "engine/drawing/SortingGroup.h"

void FirstAidCenterDragInFrontPlane::Describe(Type<FirstAidCenterDragInFrontPlane>& type) {
    type.Base<Component>()
        .Required("drag2D", &FirstAidCenterDragInFrontPlane::drag2D)
        .Optional("frontPlane", &FirstAidCenterDragInFrontPlane::frontPlane);
}

void FirstAidCenterDragInFrontPlane::Initialize() {
    drag2D->OnDragStart.Bind(this, &FirstAidCenterDragInFrontPlane::HandleOnDragStart);
    drag2D->OnDragEnd.Bind(this, &FirstAidCenterDragInFrontPlane::HandleOnDragEnd);
}

void FirstAidCenterDragInFrontPlane::HandleOnDragStart() {
    if (!frontPlane)
        if (const auto plan = ItemDraggableFrontPlan::GetInstance()) frontPlane = plan->Self();
    oldParent = Self()->Parent();
    // The world position is kept, so the object does not jump as its parent changes.
    if (frontPlane) Self()->SetParent(frontPlane, Keep::World);
    if (sortingGroup) sortingGroup->DestroyComponent();
    sortingGroup = Self()->Add<SortingGroup>();
    sortingGroup->SetSorting(SortingLayer::FrontPlan, 0);
}

void FirstAidCenterDragInFrontPlane::HandleOnDragEnd() {
    if (sortingGroup) {
        // Taken off at the end of the frame, but no longer drawing from now on.
        sortingGroup->SetEnabled(false);
        sortingGroup->DestroyComponent();
        sortingGroup = {};
    }
    // An object that had no parent at the start is left where it is.
    if (oldParent) Self()->SetParent(oldParent, Keep::World);
}
