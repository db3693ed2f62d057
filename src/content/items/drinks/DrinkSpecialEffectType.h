#pragma once

#include "engine/data/Enum.h"

/// What rises from a character's mouth after a drink.
NAMED_ENUM(DrinkSpecialEffectType, Bubble, Fireworks, Heart, Snow, None = -1);
