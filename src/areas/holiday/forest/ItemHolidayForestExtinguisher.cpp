/*
 * Switches between an idle and a running picture and plays the spray effect along with the latter.
 * Dragging starts it; Rest is the single way back, used by drag end, wrapping and reset.
 */
#include "areas/holiday/forest/ItemHolidayForestExtinguisher.h"

#include "content/items/effects/EffectController.h"

void ItemHolidayForestExtinguisher::Describe(Type<ItemHolidayForestExtinguisher>& type) {
    type.Base<ItemDraggable>()
        .Required("svgIdle", &ItemHolidayForestExtinguisher::svgIdle)
        .Required("svgRunning", &ItemHolidayForestExtinguisher::svgRunning)
        .Required("effect", &ItemHolidayForestExtinguisher::effect);
}

void ItemHolidayForestExtinguisher::Initialize() {
    ItemDraggable::Initialize();
    ToggleState(false);
}

void ItemHolidayForestExtinguisher::ToggleState(bool isOn) {
    svgRunning->SetActive(isOn);
    svgIdle->SetActive(!isOn);
}

bool ItemHolidayForestExtinguisher::IsSpraying() const {
    // The running picture's active flag is the only record of spraying, so ToggleState must stay
    // the one place that sets it.
    return svgRunning->IsActiveSelf();
}

void ItemHolidayForestExtinguisher::Rest() {
    effect->Stop();
    ToggleState(false);
}

void ItemHolidayForestExtinguisher::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (IsWrapped()) return;
    effect->Play();
    ToggleState(true);
}

void ItemHolidayForestExtinguisher::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    // A wrapped extinguisher was never started by the drag, so there is nothing to stop.
    if (IsWrapped()) return;
    Rest();
}

void ItemHolidayForestExtinguisher::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, withChildren);
    // Rests on unwrapping too, so it comes out idle.
    Rest();
}

void ItemHolidayForestExtinguisher::Reset() {
    ItemDraggable::Reset();
    Rest();
}
