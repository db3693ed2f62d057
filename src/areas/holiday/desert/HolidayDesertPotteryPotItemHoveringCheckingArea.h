#pragma once

#include "core/areas/ActionAreaAttach.h"

class HolidayDesertPotteryPot;

/// The pot's sense of the tools held over it: it takes no things, but a colour pot tipped over it gives it its body
/// colour, a brush paints a band, and the hammer finds the pot through it.
class HolidayDesertPotteryPotItemHoveringCheckingArea : public ActionAreaAttach {
public:
    static void Describe(Type<HolidayDesertPotteryPotItemHoveringCheckingArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool CanItemTriggerHooverArea(Ref<ItemDraggable> item) override;
    void OnItemHovering(Ref<ItemDraggable> item) override;

    Ref<HolidayDesertPotteryPot> Parent() const { return parent; }

private:
    Ref<HolidayDesertPotteryPot> parent;
    /// The game time before which a brush does not paint again.
    float brushCoolDownTime = 0;
};
