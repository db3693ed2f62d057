/*
 * Narrows the base slot's check to food whose picture index equals this place's index.
 */
#include "areas/pets/fairytale_ride/FairytaleRideBigCakePieceArea.h"

#include "core/items/food/ItemConsumable.h"

void FairytaleRideBigCakePieceArea::Describe(Type<FairytaleRideBigCakePieceArea>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("index", &FairytaleRideBigCakePieceArea::index);
}

bool FairytaleRideBigCakePieceArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    const auto food = item.As<ItemConsumable>();
    // An item that is not food is refused; for index 2, only food with index 2 passes.
    return food && food->FoodSVGIndex() == index;
}
