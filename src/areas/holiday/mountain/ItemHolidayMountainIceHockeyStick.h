#pragma once

#include "core/items/ItemDraggable.h"

/// A hockey stick: the way it moved lately gives the strength with which it pushes a puck.
class ItemHolidayMountainIceHockeyStick : public ItemDraggable {
public:
    static void Describe(Type<ItemHolidayMountainIceHockeyStick>& type);

    void Initialize() override;

    /// Twice the span of the last positions, or none.
    Vec2 GetStrength() const;
    void RecordPath();
    void ClearPath() { positionList.clear(); }

protected:
    void HandleOnDraggingSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;

private:
    void OnAnimalDragging();
    void OnAnimalDragEnd();

    std::vector<Vec2> positionList;
    Ref<Animal> parentAnimal;
};
