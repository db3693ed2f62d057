#pragma once

#include <algorithm>
#include <string_view>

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
