#pragma once

#include "engine/data/Enum.h"

/// The flags by which drop areas tell what fits on them.
NAMED_ENUM(ItemDraggableSize, Animal = 1, ItemSmall = 2, ItemBig = 4, ItemHuge = 8);
