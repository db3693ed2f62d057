#pragma once

#include <filesystem>
#include <string>

/// The full path of a file under tests/fixtures.
inline std::string FixtureFile(const std::string& name) {
    return std::filesystem::path(ODDMERE_FIXTURES) / name;
}
