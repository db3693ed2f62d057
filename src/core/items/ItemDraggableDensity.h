#pragma once

#include "engine/data/Enum.h"

/// Whether an item rises, drifts or sinks in water.
NAMED_ENUM(ItemDraggableDensity, LowerThanWater = 1, Float = 2, HigherThanWater = 4);
