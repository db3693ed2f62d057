#pragma once

#include "content/items/ItemDraggableStatic.h"
#include "engine/tweens/Tween.h"

/// A pot of paint on the workbench: tipped over the clay pot it pours its colour over it, and rights itself when it
/// is taken away.
class HolidayDesertPotteryColorPot : public ItemDraggableStatic {
public:
    static void Describe(Type<HolidayDesertPotteryColorPot>& type);

    void Reset() override;

    int ColorIndex() const { return colorIndex; }
    /// Tips over, and calls back once it is fully tipped. While it is tipped, only the righting waits again.
    void Rotate(Callback<> callback);
    void RevertRotate();
    bool IsTipped() const { return isTipped; }

protected:
    void TriggerHooverAreas() override;
    void OnOnItemPositioned(Ref<ActionArea> area) override;
    void OnObjectDestroyed() override;

private:
    void ScheduleRevert();

    int colorIndex = 1;
    Ref<Object> rotatePivot;
    Tween rotateTween;
    /// From the start of the tip until it has righted itself.
    bool isTipped = false;
};
