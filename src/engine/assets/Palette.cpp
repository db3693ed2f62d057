/*
 * Reads a colour from "#" and hex digits, from the word "clear", or from a name searched for as
 * plain text in the stylesheet.
 */
#include "engine/assets/Palette.h"

#include "engine/assets/Assets.h"
#include "engine/base/Failure.h"

#include <charconv>

namespace {

std::optional<Color> ParseHex(std::string_view digits) {
    unsigned value = 0;
    const char* const end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::FromHex(value);
    // "ff000080" splits into ff0000 and 80, which is 128 / 255, or about 0.5 alpha.
    if (digits.size() == 8) return Color::FromHex(value >> 8).WithAlpha(float(value & 255) / 255);
    return std::nullopt;
}

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    if (text == "clear") return Color::Clear();

    // Read once; a missing file counts as empty, so every name is then unknown.
    static const std::string stylesheet = Assets::ReadText("palette.css").value_or("");
    // For "leaf" this seeks ".leaf{fill:#", spacing included, and takes six digits.
    const std::string rule = fmt::format(".{}{{fill:#", text);
    const size_t found = stylesheet.find(rule);
    if (found == stylesheet.npos) return std::nullopt;
    return ParseHex(std::string_view(stylesheet).substr(found + rule.size(), 6));
}

Color PaletteColor(std::string_view name) {
    const auto color = ParseColor(name);
    if (!color) Fail("unknown colour '{}'", name);
    return *color;
}
