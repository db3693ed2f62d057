/*
 * Links a creature to the net's raycast: the net finds this area and asks it for the creature.
 */
#include "areas/holiday/forest/WildAnimalCatchCheckingArea.h"

#include "areas/holiday/forest/ItemWildAnimal.h"

void WildAnimalCatchCheckingArea::Describe(Type<WildAnimalCatchCheckingArea>& type) {
    type.Base<ActionAreaAttach>().Required("wildAnimal", &WildAnimalCatchCheckingArea::wildAnimal);
}

bool WildAnimalCatchCheckingArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool) {
    return item && item->ItemId() == NetItemId;
}

bool WildAnimalCatchCheckingArea::TriggerAction(Ref<ItemDraggable>, bool, std::optional<Vec2>) {
    // Even the net is refused; catching goes through BeCatched instead.
    return false;
}
