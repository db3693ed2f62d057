/*
 * A brush that shows a picture for its colour number, turns over while it is dragged and tells the
 * areas under its tip that it hovers there. The start of a drag turns the pivot by 180 degrees;
 * the end turns it back and looks for a holder to rest in before the base class finishes the drag.
 * Holders are sought at the pivot, pot areas at the brush point.
 */
#include "areas/holiday/desert/HolidayDesertPotteryBrush.h"

#include "areas/holiday/desert/HolidayDesertPotteryBrushHolderPot.h"
#include "areas/holiday/desert/HolidayDesertPotteryPotItemHoveringCheckingArea.h"
#include "core/items/ItemSoundManager.h"
#include "core/sorting/SortedRaycaster.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

using namespace SortedRaycaster;

namespace {

constexpr float TurnSeconds = 0.25f;

} // namespace

void HolidayDesertPotteryBrush::Describe(Type<HolidayDesertPotteryBrush>& type) {
    using Brush = HolidayDesertPotteryBrush;
    type.Base<ItemDraggableStatic>()
        .Required("svgList", &Brush::svgList)
        .Required("svgRender", &Brush::svgRender)
        .Required("rotatePivot", &Brush::rotatePivot)
        .Required("brushPoint", &Brush::brushPoint)
        .Optional("colorIndex", &Brush::colorIndex);
}

void HolidayDesertPotteryBrush::Initialize() {
    ItemDraggableStatic::Initialize();
    // Shows the picture for the number read from the scene's data.
    SetColorIndex(colorIndex);
}

void HolidayDesertPotteryBrush::SetColorIndex(int index) {
    colorIndex = index;
    // Colour numbers start at 1: with three pictures, 3 shows svgList[2], while 0 or 4 is stored
    // but leaves the picture unchanged.
    if (index >= 1 && index <= int(svgList.size())) svgRender->SetPicture(svgList[index - 1]);
}

void HolidayDesertPotteryBrush::Rotate(bool isRotate) {
    // A quick pick-up and drop would otherwise leave two tweens pulling the pivot opposite ways.
    rotateTween.Kill();
    rotateTween = Tweens::Rotate(rotatePivot, Vec3(0, 0, isRotate ? 180 : 0), TurnSeconds, Turn::Shortest, Space::Local)
                      .OnComplete({this, [this] { rotateTween = {}; }});
}

void HolidayDesertPotteryBrush::HandleOnDragStartSpecificActions() {
    ItemDraggableStatic::HandleOnDragStartSpecificActions();
    Rotate(true);
    ItemSoundManager::Instance()->PlayCustomItemSound("Desert_Pot_Brush", Self(), false);
}

void HolidayDesertPotteryBrush::HandleOnDragEndSpecificActions() {
    Rotate(false);
    for (const auto& [holder, hit] :
         RaycastForwardSorted<HolidayDesertPotteryBrushHolderPot>(Vec2(rotatePivot->Position()), raycastMask))
        if (holder) {
            // Set before the base call below, so that the base class ends the drag with the new
            // holder in place. The first holder in sorted order wins; with none found, the parent
            // area stays as it was.
            parentArea = holder;
            break;
        }
    ItemDraggableStatic::HandleOnDragEndSpecificActions();
}

void HolidayDesertPotteryBrush::TriggerHooverAreas() {
    using Area = HolidayDesertPotteryPotItemHoveringCheckingArea;
    // Order does not matter here, since all suitable areas under the tip are told and not just the
    // front one.
    for (const auto& [area, hit] : RaycastForwardUnsorted<Area>(Vec2(brushPoint->Position()), raycastMask)) {
        // Leaves out the brush's own slot, areas that are part of the brush, and those that refuse
        // it.
        if (!area || IsOwnSlot(area) || IsParentOf(area->Self()) || !area->CanItemTriggerHooverArea(this)) continue;
        area->OnItemHovering(this);
        // A wrapped brush has still told the area above, but skips its own reaction. The test
        // comes after that call, so it sees any wrapping done by it.
        if (!IsWrapped()) OnHoveringOverArea(area);
    }
}

void HolidayDesertPotteryBrush::Reset() {
    ItemDraggableStatic::Reset();
    // Stops the turn without setting the angle back.
    rotateTween.Kill();
}

void HolidayDesertPotteryBrush::OnObjectDestroyed() {
    ItemDraggableStatic::OnObjectDestroyed();
    rotateTween.Kill();
}
