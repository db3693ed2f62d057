/*
 * Ties a dust effect and a swishing sound to the state of a dragged item. The dust follows the
 * switching of the owned areas and the wrapping. The swish starts when a drag moves the item and
 * ends through a delayed call that further movement puts off, or at once when the drag ends.
 */
#include "areas/holiday/desert/HolidayDesertDirtBrush.h"

#include "content/items/effects/EffectController.h"

namespace {

constexpr std::string_view StopCall = "OnMovingStop";
/// The swish lasts this long after the brush stands still.
constexpr float StopDelay = 0.1f;

} // namespace

void HolidayDesertDirtBrush::Describe(Type<HolidayDesertDirtBrush>& type) {
    type.Base<ItemDraggable>().Optional("dirtEffect", &HolidayDesertDirtBrush::dirtEffect);
}

void HolidayDesertDirtBrush::ToggleOwnedAreas(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleOwnedAreas(state, withChildren);
    if (!dirtEffect) return;
    if (state == ObjectState::Active)
        dirtEffect->Play();
    else
        dirtEffect->Stop();
}

void HolidayDesertDirtBrush::HandleOnDraggingSpecificActions() {
    ItemDraggable::HandleOnDraggingSpecificActions();
    const Vec3 position = Self()->Position();
    // Standing still returns early and so lets the waiting stop call run out.
    if (IsWrapped() || position == lastPosition) return;
    lastPosition = position;
    // Not started again while it plays, or it would restart with each movement.
    if (!sound.IsPlaying()) sound.PlayAsItem("Beach_Sand_Wipe"_sound, Self());
    // Replaces the earlier stop call: after movements at 0 and 0.06 seconds, the sound stops at
    // 0.16 and not at 0.1.
    CancelCalls(StopCall);
    CallLater(StopCall, StopDelay, {this, &HolidayDesertDirtBrush::OnMovingStop});
}

void HolidayDesertDirtBrush::OnMovingStop() {
    sound.StopAsItem();
}

void HolidayDesertDirtBrush::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    OnMovingStop();
}

void HolidayDesertDirtBrush::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    if (!dirtEffect) return;
    if (wrapped)
        dirtEffect->Stop();
    else
        dirtEffect->Play();
}
