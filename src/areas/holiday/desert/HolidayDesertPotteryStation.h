#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A place of the pottery that works the pot put on it: the wheel shapes it, the kiln bakes it, the tub of water
/// softens it back into clay. It acts when a finger puts a pot there or taps the station, never when a saved world or
/// the start of the location puts one back.
class HolidayDesertPotteryStation : public ActionAreaAttachSlot {
public:
    NESTED_ENUM(Work, Shape, Bake, Soften);

    static void Describe(Type<HolidayDesertPotteryStation>& type);

    /// Works the pot that stands here, if any.
    void WorkPot();

    /// Raised each time it works a pot.
    Event<> OnWorked;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    Work work = Work::Shape;
};
