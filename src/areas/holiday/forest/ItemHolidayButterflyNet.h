#pragma once

#include "core/items/ItemDraggable.h"

/// The butterfly net: swept past a creature from its left, it catches it into its bag, three at most.
class ItemHolidayButterflyNet : public ItemDraggable {
public:
    static void Describe(Type<ItemHolidayButterflyNet>& type);

    Vec3 GetRotationByType(ItemRotationType type) const override;
    void OnPhysicsStep() override;

    void CheckWildAnimalArea();
    void TryToCatchWildAnimal(Ref<ActionArea> area);
    int Caught() const;

protected:
    void TriggerHooverAreas() override;
    void OnItemTriggeredArea(Ref<ActionArea> area) override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;

private:
    static constexpr int BagSize = 3;

    Ref<Object> catchPoint;
    Ref<ActionAreaAttach> catchArea;
    bool isInHand = false;
};
