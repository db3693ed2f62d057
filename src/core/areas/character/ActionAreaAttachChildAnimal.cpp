/*
 * Admits an item only while there is room, and only if its type is exactly Animal, not a derived
 * one; that test also guards the cast.
 */
#include "core/areas/character/ActionAreaAttachChildAnimal.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"

void ActionAreaAttachChildAnimal::Describe(Type<ActionAreaAttachChildAnimal>& type) {
    type.Base<ActionAreaAttachSlot>();
}

bool ActionAreaAttachChildAnimal::CanItemTriggerArea(Ref<ItemDraggable> item, bool) {
    return !IsAreaFull() && &item->GetType() == &TypeOf<Animal>() && item.Cast<Animal>()->GetAnimalVisual()->IsChild();
}
