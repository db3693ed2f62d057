#pragma once

#include "core/areas/character/IAnimalCarrier.h"
#include "core/items/ItemDraggable.h"

/// A wheel chair that a character can sit in or push. It cannot be gift-wrapped, and no hand takes it with somebody
/// in it.
class FirstAidCenterWheelChair : public ItemDraggable, public IAnimalCarrier {
public:
    static void Describe(Type<FirstAidCenterWheelChair>& type);

    void Initialize() override;
    bool IsAnimalInside() const override { return isAnimalInside; }

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;

private:
    void OnSceneInitialized();
    void ToggleSeats(ObjectState state);

    bool isAnimalInside = false;
};
