#pragma once

#include <algorithm>
#include <string>
#include <string_view>

class Data;

namespace detail {

template <std::size_t Size> struct SoundLiteral {
    constexpr SoundLiteral(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size];
};

bool NoteSoundName(std::string_view name);
template <SoundLiteral Name> inline const bool isSoundNoted = NoteSoundName(Name.text);

} // namespace detail

/// How code spells the name of a sound: `"General_Pop"_sound`. It is a plain text, but `oddmere-assets check` makes
/// sure that the sound exists.
template <detail::SoundLiteral Name> constexpr std::string_view operator""_sound() {
    static_cast<void>(&detail::isSoundNoted<Name>);
    return Name.text;
}

/// A field that names a sound in a plain text. Data that names one that does not exist is refused, at its file and
/// line, where a plain `std::string` would play nothing.
class SoundName : public std::string {
public:
    SoundName() = default;
    // Implicit, as a text is: `SoundName tap = "General_Pop"_sound;`.
    SoundName(std::string_view name) : std::string(name) {} // NOLINT(google-explicit-constructor)
    SoundName(const char* name) : std::string(name) {}      // NOLINT(google-explicit-constructor)
    using std::string::operator=;

    static SoundName FromData(const Data& data);
    Data ToData() const;
};
