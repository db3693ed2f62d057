#pragma once

#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/assets/Assets.h"

/// The names of the locations that this build has a scene for.
inline std::vector<std::string> PackagedLocations() {
    std::vector<std::string> names;
    for (const Assets::File& file : Assets::List("areas", "/scene.yaml")) {
        const std::string name = Split(file.Folder(), '/').back();
        if (LocationTypeHelper::FindLocationId(name)) names.push_back(name);
    }
    return names;
}
