#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// An `enum class` that knows its names: `NAMED_ENUM(Season, Normal, Halloween = 5, All = Normal | Halloween);`
/// A value is a decimal number, `1 << n`, an earlier name, or several of those joined by `|`.
#define NAMED_ENUM(Name, ...) DETAIL_NAMED_ENUM([[maybe_unused]] inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) DETAIL_NAMED_ENUM(friend, Name, __VA_ARGS__)

#define DETAIL_NAMED_ENUM(linkage, Name, ...)                                                                          \
    enum class Name : int;                                                                                             \
    linkage const EnumInfo& DescribeEnum(Name) {                                                                       \
        static const EnumInfo info(#Name, #__VA_ARGS__);                                                               \
        return info;                                                                                                   \
    }                                                                                                                  \
    enum class Name : int { __VA_ARGS__ }

class EnumInfo {
public:
    struct Entry {
        std::string name;
        int value;
    };

    EnumInfo(std::string_view name, std::string_view enumerators);

    const std::string& Name() const { return name; }
    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(int value) const;
    std::optional<int> Parse(std::string_view text, bool ignoreCase = false) const;
    /// The decimal digits when the value has no name.
    std::string NameOf(int value) const;

private:
    std::string name;
    std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    DescribeEnum(value);
};

template <NamedEnum E> std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(int(value));
}

template <NamedEnum E> std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto value = DescribeEnum(E{}).Parse(name, ignoreCase);
    return value ? std::optional(E(*value)) : std::nullopt;
}

template <NamedEnum E> bool IsNamedValue(E value) {
    return DescribeEnum(value).Find(int(value)) != nullptr;
}

/// In the order of their declaration.
template <NamedEnum E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : DescribeEnum(E{}).Entries()) values.push_back(E(entry.value));
    return values;
}

// Any named enumeration can serve as flags; data gives those as a list of names.
template <NamedEnum E> constexpr E operator|(E a, E b) {
    return E(int(a) | int(b));
}
template <NamedEnum E> constexpr E operator&(E a, E b) {
    return E(int(a) & int(b));
}
/// True when every bit of `flags` is set in `value`.
template <NamedEnum E> constexpr bool HasFlag(E value, E flags) {
    return (value & flags) == flags;
}
