#pragma once

#include "engine/data/Enum.h"

NAMED_ENUM(QZCoreGameSettingType, SFX, Music);

/// A setting of the game's own with several options, of which one is chosen.
struct QZGameSettingsMutiOptionConfig {
    std::string Id;
    std::string Title;
    /// A picture's name, or empty.
    std::string IconPathInResources;
    /// The options' labels.
    std::vector<std::string> Settings;
    int DefaultSelectedSettingIndex = 0;
};
