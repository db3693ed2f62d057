/*
 * Swings a pivot to and fro in an endless tween while the item is dragged, and looks for a pot
 * under the hit point at the end of each downward half. A drag start begins the swing. The drag's
 * end and wrapping stop it and turn the pivot back, while destruction just stops it.
 */
#include "areas/holiday/desert/HolidayDesertHammer.h"

#include "areas/holiday/desert/HolidayDesertPotteryPot.h"
#include "areas/holiday/desert/HolidayDesertPotteryPotItemHoveringCheckingArea.h"
#include "core/items/ItemSoundManager.h"
#include "core/sorting/SortedRaycaster.h"
#include "engine/tweens/Tweens.h"

using namespace SortedRaycaster;

namespace {

constexpr float SwingDegrees = 45;

} // namespace

void HolidayDesertHammer::Describe(Type<HolidayDesertHammer>& type) {
    using Hammer = HolidayDesertHammer;
    type.Base<ItemDraggable>()
        .Required("hammerPivot", &Hammer::hammerPivot)
        .Required("hitPoints", &Hammer::hitPoints)
        .Optional("speed", &Hammer::speed);
}

void HolidayDesertHammer::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    if (!IsWrapped()) StartHit();
}

void HolidayDesertHammer::StartHit() {
    // Ends an earlier swing, so that two sequences do not turn the same pivot.
    sequence.Kill();
    // The hit hangs on the first half and so comes at the lowest point. At a speed of 0.25, the
    // first blow falls after 0.25 seconds and the next ones 0.5 seconds apart.
    sequence =
        Tweens::Sequence(this)
            .Append(Tweens::Rotate(hammerPivot, Vec3(0, 0, SwingDegrees), speed, Turn::Shortest, Space::Local)
                        .SetEase(Ease::Linear)
                        .OnComplete({this, &HolidayDesertHammer::OnHammerHit}))
            .Append(Tweens::Rotate(hammerPivot, Vec3(0), speed, Turn::Shortest, Space::Local).SetEase(Ease::Linear))
            .SetLoops(-1);
}

void HolidayDesertHammer::OnHammerHit() {
    // Only the first hit point is used. Without one there is neither knock nor hit.
    if (IsWrapped() || hitPoints.empty() || !hitPoints.front()) return;
    ItemSoundManager::Instance()->PlayCustomItemSound("Desert_Hammer_Knock", hitPoints.front(), true);
    using Area = HolidayDesertPotteryPotItemHoveringCheckingArea;
    // The knock has sounded whether or not a pot is there. The areas come sorted, and the return
    // after the first with a parent keeps one blow from reaching the pots behind it.
    for (const auto& [area, hit] : RaycastForwardSorted<Area>(Vec2(hitPoints.front()->Position()), raycastMask)) {
        if (!area || !area->Parent()) continue;
        area->Parent()->OnHit();
        return;
    }
}

void HolidayDesertHammer::ResetHammer() {
    sequence.Kill();
    // Killing the tween leaves the pivot at the angle it had reached, so it is turned back by
    // hand.
    hammerPivot->SetLocalEuler(Vec3(0));
}

void HolidayDesertHammer::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    ResetHammer();
}

void HolidayDesertHammer::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    // Unwrapping does not start the swing again; the next drag start does.
    if (wrapped) ResetHammer();
}

void HolidayDesertHammer::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    // The loop has no end of its own, so it has to be stopped here.
    sequence.Kill();
}
