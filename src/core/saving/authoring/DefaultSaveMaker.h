#pragma once

#include <string>
#include <vector>

/// Makes an app's default save by setting up its locations, placing their `start` lists and saving them.
namespace DefaultSaveMaker {

/// The texts of the two files that the build packages for an app.
struct Result {
    std::string defaultData;
    std::string sceneUids;
};

/// In a run that serves nothing else afterwards. What is wrong is logged and left out.
/// With `hasDockCast`, the dock gets the characters of the template `DockCast` that no location has.
Result Make(const std::vector<std::string>& sceneNames, bool hasDockCast = true);
/// Of every location that this build has of the running app.
Result Make();

} // namespace DefaultSaveMaker
