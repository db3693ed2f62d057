#pragma once

#include "engine/data/Enum.h"

/// The time of day, which the save file keeps for each area.
NAMED_ENUM(TimeState, Day, Night);
