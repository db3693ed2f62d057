/*
 * Adds one condition to the cook area's own check, which still has the first say. Items other than
 * the cupcake tool pass on the base's answer alone.
 */
#include "areas/pets/resort/PetResortOvenBakeCakeArea.h"

#include "areas/pets/resort/PetsResortCupcakeMoldTool.h"

void PetResortOvenBakeCakeArea::Describe(Type<PetResortOvenBakeCakeArea>& type) {
    type.Base<ActionAreaCook>();
}

bool PetResortOvenBakeCakeArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaCook::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    if (const auto cup = item.As<PetsResortCupcakeMoldTool>()) return !cup->HaveCupCakeMold() && !cup->HaveCupCake();
    return true;
}
