#pragma once

#include "engine/data/Enum.h"

/// What the dock can filter its characters by.
NAMED_ENUM(AnimalCategory, All, AnimalAdult, HumanAdult, Child, None = -1);
