/*
 * Tips the pot when a hover area below answers it, and rights it after a short delay.
 * TriggerHooverAreas hands the pot to the areas it finds; an area may answer with Rotate, whose
 * callback runs at the end of the tip. Further Rotate calls only put off the delayed RevertRotate,
 * and isTipped stays set until the righting tween completes.
 */
#include "areas/holiday/desert/HolidayDesertPotteryColorPot.h"

#include "areas/holiday/desert/HolidayDesertPotteryPotItemHoveringCheckingArea.h"
#include "core/sorting/SortedRaycaster.h"
#include "engine/tweens/Tweens.h"

using namespace SortedRaycaster;

namespace {

constexpr float TipSeconds = 0.25f;
constexpr float TipDegrees = 70;
constexpr float RevertDelay = 0.1f;
constexpr std::string_view RevertCall = "RevertRotate";

} // namespace

void HolidayDesertPotteryColorPot::Describe(Type<HolidayDesertPotteryColorPot>& type) {
    using Pot = HolidayDesertPotteryColorPot;
    type.Base<ItemDraggableStatic>()
        .Optional("colorIndex", &Pot::colorIndex)
        .Required("rotatePivot", &Pot::rotatePivot);
}

void HolidayDesertPotteryColorPot::Rotate(Callback<> callback) {
    // The new callback is dropped while the pot is tipped, so one tip pours once however often it
    // is asked.
    if (isTipped) {
        ScheduleRevert();
        return;
    }
    isTipped = true;
    rotateTween = Tweens::Rotate(rotatePivot, Vec3(0, 0, TipDegrees), TipSeconds, Turn::Shortest, Space::Local)
                      .OnComplete(std::move(callback));
}

void HolidayDesertPotteryColorPot::ScheduleRevert() {
    // Cancelling first restarts the wait: calls at 0 and 0.08 seconds give one righting, at 0.18.
    CancelCalls(RevertCall);
    CallLater(RevertCall, RevertDelay, {this, &HolidayDesertPotteryColorPot::RevertRotate});
}

void HolidayDesertPotteryColorPot::RevertRotate() {
    // At zero degrees or less there is no tip to undo.
    if (rotatePivot->LocalEuler().z <= 0) return;
    rotateTween.Kill();
    rotateTween =
        Tweens::Rotate(rotatePivot, Vec3(0), TipSeconds, Turn::Shortest, Space::Local).OnComplete({this, [this] {
                                                                                                       isTipped = false;
                                                                                                   }});
}

void HolidayDesertPotteryColorPot::TriggerHooverAreas() {
    using Area = HolidayDesertPotteryPotItemHoveringCheckingArea;
    for (const auto& [area, hit] : RaycastForwardUnsorted<Area>(Vec2(Self()->Position()), raycastMask)) {
        // The pot's own slot and the areas below it in the hierarchy are passed over, or it could
        // hover over itself.
        if (!area || IsOwnSlot(area) || IsParentOf(area->Self()) || !area->CanItemTriggerHooverArea(this)) continue;
        area->OnItemHovering(this);
        if (!IsWrapped()) OnHoveringOverArea(area);
    }
}

void HolidayDesertPotteryColorPot::OnOnItemPositioned(Ref<ActionArea> area) {
    ItemDraggableStatic::OnOnItemPositioned(area);
    ScheduleRevert();
}

void HolidayDesertPotteryColorPot::Reset() {
    ItemDraggableStatic::Reset();
    rotateTween.Complete();
    CancelCalls(RevertCall);
}

void HolidayDesertPotteryColorPot::OnObjectDestroyed() {
    ItemDraggableStatic::OnObjectDestroyed();
    rotateTween.Kill();
}
