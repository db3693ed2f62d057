/*
 * Rebuilds the names and values of an enumeration from the source text of its enumerators, and
 * looks them up in either direction. Lookups scan the entries in declaration order, so the first
 * wins when two share a value.
 */
#include "engine/data/Enum.h"

#include "engine/base/Failure.h"
#include "engine/base/Strings.h"

EnumInfo::EnumInfo(std::string_view name, std::string_view enumerators) : name(name) {
    const auto term = [&](std::string_view text) {
        const size_t shift = text.find("<<");
        auto value = ParseInt(text.substr(0, shift));
        // Parse sees only the entries filled so far, so a name must be declared before it is used.
        if (!value) value = Parse(Trim(text));
        if (!value) Fail("{}: cannot work out the value '{}'", name, text);
        return shift == text.npos ? *value : *value << ParseInt(text.substr(shift + 2)).value();
    };
    for (const std::string& enumerator : Split(enumerators, ',')) {
        if (Trim(enumerator).empty()) continue;
        const auto sides = Split(enumerator, '=');
        // Without a '=', counts on from the entry before, or from 0. `Normal, Halloween = 5, Next`
        // gives 0, 5 and 6.
        int value = 0;
        if (sides.size() > 1)
            for (const std::string& text : Split(sides[1], '|')) value |= term(text);
        else if (!entries.empty())
            value = entries.back().value + 1;
        entries.push_back({std::string(Trim(sides[0])), value});
    }
}

const EnumInfo::Entry* EnumInfo::Find(int value) const {
    for (const Entry& entry : entries)
        if (entry.value == value) return &entry;
    return nullptr;
}

std::optional<int> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    for (const Entry& entry : entries)
        if (ignoreCase ? EqualsIgnoringCase(entry.name, text) : entry.name == text) return entry.value;
    return std::nullopt;
}

std::string EnumInfo::NameOf(int value) const {
    const Entry* entry = Find(value);
    return entry ? entry->name : std::to_string(value);
}
