/*
 * Sends the character through the portal with the first of the door's saveable areas, or null when
 * there are none.
 */
#include "areas/pets/fairytale_ride/FairytaleRideRotateSceneDoor.h"

#include "core/items/ItemDraggable.h"

void FairytaleRideRotateSceneDoor::Describe(Type<FairytaleRideRotateSceneDoor>& type) {
    type.Base<SceneDoorBase>();
}

void FairytaleRideRotateSceneDoor::SwitchScene(Ref<ItemDraggable> animal) {
    const auto areas = GetSaveableAreas();
    ScenePortal::SwitchScene(animal, areas.empty() ? nullptr : areas.front());
}
