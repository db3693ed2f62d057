#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Games : int;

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
/// The id of a location of the family, whether this build has it or not. Letter case does not matter.
std::optional<int> FindLocation(std::string_view name);
/// An area's app counts as installed when it has somewhere to play.
bool IsInBuild(Games area);

} // namespace AppFamily
