#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class EdgeCollider;
class QZDrag;

/// The boat's bench, with two places. The boat can be pushed out only while somebody sits in it.
class HolidayBeachBoatAttachArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<HolidayBeachBoatAttachArea>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool IsSlotTaken() const override { return false; }
    void SetCarDrag(bool enableCollider);

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;

private:
    Ref<Object> attachPoint1;
    Ref<Object> attachPoint2;
    Ref<EdgeCollider> edgeCollider2d;
    std::vector<Ref<Collider>> dragColliders;
    Ref<QZDrag> drag;
    /// From the moment a passenger is taken until it sits.
    bool isFallingDown = false;
};
