/*
 * Switches a light through its ToggleActiveHelper from two entry points, being picked up and the
 * OnAreaTap action. Reset, hiding and a change of wrapping each put the helper back through
 * ResetLight.
 */
#include "areas/street/house/gadgets/StreetHouse1LightingItem.h"

#include "content/props/helpers/ToggleActiveHelper.h"

void StreetHouse1LightingItem::Describe(Type<StreetHouse1LightingItem>& type) {
    type.Base<ItemDraggable>()
        .Derived("toggleActiveHelper", &StreetHouse1LightingItem::toggleActiveHelper)
        .Action("OnAreaTap", &StreetHouse1LightingItem::DoToggle);
}

void StreetHouse1LightingItem::ToggleObject(ObjectState state, bool withChildren) {
    // Hiding alone resets the light; a plain InActive leaves it as it was.
    if (state == ObjectState::InActiveAndHiding) ResetLight();
    ItemDraggable::ToggleObject(state, withChildren);
}

void StreetHouse1LightingItem::Reset() {
    ItemDraggable::Reset();
    ResetLight();
}

void StreetHouse1LightingItem::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    DoToggle();
}

void StreetHouse1LightingItem::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    ResetLight();
}

void StreetHouse1LightingItem::DoToggle() {
    // Both entry points end here, so one check covers them: a wrapped item, one that is not Active
    // or one without a helper ignores the switch.
    if (toggleActiveHelper && !IsWrapped() && CurrentState() == ObjectState::Active) toggleActiveHelper->Toggle();
}

void StreetHouse1LightingItem::ResetLight() {
    if (toggleActiveHelper) toggleActiveHelper->Reset();
}
