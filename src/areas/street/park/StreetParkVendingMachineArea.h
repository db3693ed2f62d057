#pragma once

#include "core/areas/ActionAreaAttach.h"

class EffectController;

/// A vending machine: what is put in stands on its shelves, out of reach, and its button drops the first of them to
/// the tray.
class StreetParkVendingMachineArea : public ActionAreaAttach {
public:
    static void Describe(Type<StreetParkVendingMachineArea>& type);

    void Initialize() override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;
    /// Nothing while a drop is under way, or when the machine is empty.
    void DropItem();
    bool IsTweening() const { return isTweening; }
    int Capacity() const { return Count(positionPoints); }

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    void ArrangItems();
    void OnDropped(Ref<ItemDraggable> item);

    float duration = 0.8f;
    Ref<ActionAreaAttach> targetActionArea;
    Ref<Object> exitPoint;
    std::vector<Ref<Object>> positionPoints;
    Ref<EffectController> cloudEffect;
    bool isTweening = false;
};
