#pragma once

#include "core/scenes/ids/LocationTypeHelper.h"

/// The names of the locations that this build has a scene for.
inline std::vector<std::string> PackagedLocations() {
    return LocationTypeHelper::PackagedLocations();
}
