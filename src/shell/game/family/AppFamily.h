#pragma once

#include "core/scenes/ids/Games.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The four apps that this one program can be, and the locations that this build has of each.
namespace AppFamily {

/// Street, Mall, Holiday, Pets.
std::vector<Games> Areas();
/// As on the command line and in folder names: "street".
std::string AppName(Games area);
std::optional<Games> FindArea(std::string_view appName);

/// The location ids whose scenes this build has, rising.
std::vector<int> Locations(Games area);
bool HasLocation(int locationId);
/// An area's app counts as installed when it has somewhere to play.
bool IsInBuild(Games area);

} // namespace AppFamily
