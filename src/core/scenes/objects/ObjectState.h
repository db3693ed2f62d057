#pragma once

#include "engine/data/Enum.h"

/// Whether an object or area takes part in play, and whether it is seen.
NAMED_ENUM(ObjectState, Active, InActive, InActiveAndHiding);
