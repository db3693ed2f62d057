#pragma once

#include "engine/data/Enum.h"

/// How a character holds its limbs on the area that it was dropped on.
NAMED_ENUM(AnimalPose, Normal, Sit, Sleep, Stand, Swim, LockedNormal, LeftArmLocked, RightArmLocked, SwimmingRing);

/// The side of the screen on which a sleeper's head lies.
NAMED_ENUM(AnimalSleepDirection, Right = -1, Left = 1, Stand = 2);
