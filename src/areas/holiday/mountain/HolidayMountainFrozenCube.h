#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class StreetSVGAnimator;

/// A block of ice that freezes what is put into it, shrunk to fit; a tap breaks the ice and sets it free.
class HolidayMountainFrozenCube : public ActionAreaAttachSlot {
public:
    static void Describe(Type<HolidayMountainFrozenCube>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    void OnTouch();
    void TryToKillInvoke();
    bool IsBreaking() const;

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    void OnIdleComplete();
    void OnBreakFrameChange(Ref<StreetSVGAnimator> animator, int frame);
    void OnBreakComplete();
    void Shimmer();

    Ref<StreetSVGAnimator> idleAnimation;
    Ref<StreetSVGAnimator> breakAnimation;
    Ref<Object> TouchArea;
    Vec3 areaSize{0};
    Pending currentInvoke;
};
