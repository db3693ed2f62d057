#pragma once

#include "engine/data/Type.h"

/// The kinds of place in which an item may lie at an angle of its own.
NAMED_ENUM(ItemRotationType, Normal, Ground, Box, LeftHand, RightHand, Hat, TableUpsideDown, TableFaceLeft, BagOnWall,
           Drag = 10);

/// Degrees about z for each kind of place: `rotationConfig: {Ground: 90, LeftHand: 0}`.
using ItemRotationConfig = std::map<ItemRotationType, float>;
