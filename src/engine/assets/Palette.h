#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

/// A colour of palette.css by its name, "clear", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
/// As ParseColor, but throws for an unknown one.
Color PaletteColor(std::string_view name);
