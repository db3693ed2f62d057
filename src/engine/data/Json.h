#pragma once

#include "engine/data/Codec.h"

#include <optional>

/// JSON with the save file's rules. Any thread may use it.
namespace Json {

enum class Layout { Compact, Indented };

/// Throws when the text is malformed or nested absurdly deep.
Data Parse(std::string_view text);
std::optional<Data> TryParse(std::string_view text);
std::string Write(const Data& data, Layout layout = Layout::Compact);

/// Unknown members are ignored and missing ones keep their start values; a wrong type throws.
template <class T> T Read(std::string_view text) {
    if (T value = T(); DecodeTextInto(value, text)) return value;
    return Decode<T>(Parse(text));
}

/// As Write(Encode(value)), without building the tree.
template <class T> std::string WriteValue(const T& value, Layout layout = Layout::Compact) {
    return Print(value, layout == Layout::Indented);
}

/// As WriteValue, compact, copying the text of each record that is the same as when `reuse` last saw it.
template <class T> const std::string& WriteValue(const T& value, PrintedRecords& reuse) {
    return Print(value, reuse);
}

} // namespace Json
