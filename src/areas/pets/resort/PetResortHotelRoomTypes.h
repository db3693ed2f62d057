#pragma once

#include "engine/data/Enum.h"

/// The sides of a hotel room, as flags: a slot stands on one, a room may hang on several.
NAMED_ENUM(DirectionTypeEnum, Top = 1, Bottom = 2, Left = 4, Right = 8);

NAMED_ENUM(SpecialRoomTypeEnum, Rectangle, HangTop, HangSide, Grass);
