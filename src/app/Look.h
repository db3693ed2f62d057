#pragma once

#include "engine/data/Data.h"

/// The answer to the driver's `look`: the scene, the sounds started since the last one, the texts and the things.
Data DescribeGame();
