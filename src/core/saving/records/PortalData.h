#pragma once

#include "engine/base/Ref.h"

class ItemDraggable;

/// A character on its way through a door.
struct PortalData {
    int targetSceneId = 0;
    /// The id of the object that receives it there; empty for the floor.
    std::string targetSceneAreaID;
    Ref<ItemDraggable> targetAnimal;
};
