#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Keeps empty pieces; an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
bool ContainsText(std::string_view text, std::string_view part);

// These three know only ASCII letters.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The whole text must be the number, blanks around it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// Standard Base64 with padding and no line breaks.
std::string ToBase64(std::string_view bytes);
/// Nothing when the text is not such Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// A class's name as the code spells it.
std::string ClassName(const std::type_info& type);
