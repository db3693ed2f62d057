#pragma once

#include "core/scenes/ids/Games.h"

/// Where the player is, as an id.
class LocationTypeHelper {
public:
    /// The scene id of a scene that is no location of this app.
    static constexpr int UnknownSceneId = -1'000'000;

    static std::string GetCurrentSceneName();
    static int GetCurrentSceneId();
    static int GetCurrentLocationId();

    /// The id of the location of that name, in whichever game has it.
    static std::optional<int> FindLocationId(std::string_view sceneName);
    /// Whether the id names a location of one of the four games.
    static bool IsLocation(int id);
    /// The names of the locations that this build has a scene for, in the order of their folders.
    static std::vector<std::string> PackagedLocations();
};
