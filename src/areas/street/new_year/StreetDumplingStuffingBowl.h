#pragma once

#include "core/items/ItemDraggable.h"

class ActionAreaAttach;
struct QZRaycastHit;

/// The bowl of dumpling stuffing. Its heap grows with the portions that it holds, and a finger on the heap takes one.
class StreetDumplingStuffingBowl : public ItemDraggable {
public:
    static void Describe(Type<StreetDumplingStuffingBowl>& type);

    void Initialize() override;
    void UpdateStuffingScale();
    void OnStuffingTouch(const QZRaycastHit& hit);
    int PortionCount() const;

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    Ref<Object> stuffingSVG;
    /// The portions of a full bowl.
    int totalStuffing = 10;
    Ref<ActionAreaAttach> stuffingArea;
    Ref<Collider> tapCollider;
};
