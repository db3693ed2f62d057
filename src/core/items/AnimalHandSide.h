#pragma once

#include "engine/data/Enum.h"

/// Flags; both together mean either hand.
NAMED_ENUM(AnimalHandSide, Left = 1, Right = 2);
