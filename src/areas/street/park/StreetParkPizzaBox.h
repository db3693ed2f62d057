#pragma once

#include "core/items/ItemDraggable.h"

class DoorMechanism;

/// A pizza box whose lid a tap opens and shuts. It opens in a hand, and shuts when it is put down.
class StreetParkPizzaBox : public ItemDraggable {
public:
    static void Describe(Type<StreetParkPizzaBox>& type);

    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    bool IsOpen() const;

protected:
    void OnItemTap() override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    Ref<DoorMechanism> doorMechanism;
};
