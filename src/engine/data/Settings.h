#pragma once

#include "engine/data/Data.h"

/// The run's settings: every assets/config/*.yaml merged, with the player's --config file over them.
/// A JSON file in that folder is the one setting that it is named after.
namespace Settings {

/// By a dotted path, such as "backend.address". Throws for a setting that the packaged files lack.
const Data& Get(std::string_view path);
/// Throws, naming the file and line, for a setting that is unknown or of another kind than the packaged one.
void Overlay(const Data& settings);

} // namespace Settings
