#pragma once

#include "engine/objects/Object.h"

/// The answer to the driver's `look`: the scene, the sounds started since the last one, the texts and the things.
Data DescribeGame();

/// A window pixel, from the top left, where a touch reaches an item, receiver or button, or that lies in a drop area.
std::optional<Vec2> TouchPixelOf(const Object& object);
