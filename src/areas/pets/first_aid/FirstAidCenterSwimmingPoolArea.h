#pragma once

#include "core/areas/ActionAreaAttach.h"

class ActionAreaAnimalHandSlot;

/// The therapy pool. Light things bob on the water, heavy things and characters go to the bottom, whoever gets in is
/// washed clean, and a character in the water holds only small things.
class FirstAidCenterSwimmingPoolArea : public ActionAreaAttach {
public:
    static void Describe(Type<FirstAidCenterSwimmingPoolArea>& type);

    FirstAidCenterSwimmingPoolArea() { allowWrappedItem = false; }

    void TryToReleaseHandItem(Ref<ActionAreaAnimalHandSlot> handSlot);
    /// Whether it lies on the bottom rather than floats.
    static bool Sinks(Ref<ItemDraggable> item);
    float SurfaceHeight() const { return floatingPoint->Position().y; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;

private:
    Ref<Object> floatingPoint;
    Ref<Object> bottomPoint;
};
