#pragma once

#include "engine/assets/Assets.h"

#include <filesystem>

/// The full path of a file under tests/fixtures, found through the link to the assets beside the program.
inline std::string FixtureFile(const std::string& name) {
    return std::filesystem::canonical(Assets::ProgramFolder() + "/assets").parent_path() / "tests/fixtures" / name;
}
