/*
 * Narrows the slot's own test so that, among animals, only children may sit here.
 */
#include "areas/holiday/desert/HolidayDesertTempleLotusLeftSlot.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"

void HolidayDesertTempleLotusLeftSlot::Describe(Type<HolidayDesertTempleLotusLeftSlot>& type) {
    type.Base<ActionAreaAttachSlot>();
}

bool HolidayDesertTempleLotusLeftSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    const auto animal = item.As<Animal>();
    // Things that are not animals are left to the base test alone.
    if (!animal) return true;
    const auto visual = animal->GetAnimalVisual();
    // An animal without a visual cannot be shown to be a child and is refused.
    return visual && visual->IsChild();
}
