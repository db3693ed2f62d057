/*
 * Turns tools hovering over a pot into paint on it, while refusing to hold anything. A colour pot
 * is told to tip and colours the body when the tip ends; a brush paints a band at once, limited by
 * a cooldown. The hammer passes the hover test but gets no answer in OnItemHovering.
 */
#include "areas/holiday/desert/HolidayDesertPotteryPotItemHoveringCheckingArea.h"

#include "areas/holiday/desert/HolidayDesertHammer.h"
#include "areas/holiday/desert/HolidayDesertPotteryBrush.h"
#include "areas/holiday/desert/HolidayDesertPotteryColorPot.h"
#include "areas/holiday/desert/HolidayDesertPotteryPot.h"
#include "engine/timing/Time.h"

namespace {

/// A brush paints again only after it has been off the pot this long.
constexpr float BrushPauseSeconds = 0.1f;

} // namespace

void HolidayDesertPotteryPotItemHoveringCheckingArea::Describe(
    Type<HolidayDesertPotteryPotItemHoveringCheckingArea>& type) {
    type.Base<ActionAreaAttach>().Required("parent", &HolidayDesertPotteryPotItemHoveringCheckingArea::parent);
}

bool HolidayDesertPotteryPotItemHoveringCheckingArea::CanItemTriggerArea(Ref<ItemDraggable>, bool) {
    return false;
}

bool HolidayDesertPotteryPotItemHoveringCheckingArea::CanItemTriggerHooverArea(Ref<ItemDraggable> item) {
    // Only the pottery's tools are felt; a stain or any other thing over the pot is not.
    return item && parent && item != Ref<ItemDraggable>(parent) &&
           (item.Is<HolidayDesertPotteryColorPot>() || item.Is<HolidayDesertPotteryBrush>() ||
            item.Is<HolidayDesertHammer>());
}

void HolidayDesertPotteryPotItemHoveringCheckingArea::OnItemHovering(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemHovering(item);
    if (!parent) return;
    if (const auto colorPot = item.As<HolidayDesertPotteryColorPot>()) {
        // A lump has no body to colour, so the colour pot does not even tip.
        if (parent->IsInClayState()) return;
        // The callback runs only when the tip is over, so it holds its own copies and tests the
        // pot again; BrushPot then checks the state of that moment.
        const Ref<HolidayDesertPotteryPot> pot = parent;
        const int color = colorPot->ColorIndex();
        colorPot->Rotate({this, [pot, color] {
                              if (pot) pot->BrushPot(color);
                          }});
    } else if (const auto brush = item.As<HolidayDesertPotteryBrush>()) {
        const float now = Time::Now();
        if (now > brushCoolDownTime) parent->BrushPaint(brush->ColorIndex());
        // Set on every hover, painted or not, so a brush held over the pot paints once. Hovers at
        // 5.00, 5.05 and 5.16 seconds paint at the first and the last, as the second moves the
        // limit to 5.15.
        brushCoolDownTime = now + BrushPauseSeconds;
    }
}
