#pragma once

#include <filesystem>
#include <optional>

/// The playing time in seconds of an Ogg Vorbis file, from its first and last page alone.
/// Nothing when the file is missing or of another kind.
std::optional<double> ReadOggLength(const std::filesystem::path& file);
