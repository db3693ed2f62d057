#pragma once

#include "engine/data/Data.h"

#include <algorithm>
#include <functional>

class ValueImage;

/// The members of a map that a class does not know, as a newer program may write them, each noted with the member
/// that it followed, so that writing puts them back in their places.
class UnknownMembers {
public:
    bool IsEmpty() const { return kept.empty(); }
    void Clear() { kept.clear(); }
    /// `after` is empty for one that came first.
    void Keep(std::string after, const Data& member) { kept.push_back({std::move(after), member}); }
    /// A member of a known name whose value could not be read: it is written in place of what the class has.
    void KeepInPlace(const Data& member) { kept.push_back({"", member, true}); }
    /// A member that a newer program put into the map of a known member, a vector's, after `after` there.
    void KeepWithin(std::string field, std::string after, const Data& member) {
        kept.push_back({std::move(after), member, false, std::move(field)});
    }
    /// Whether members are kept within that known member.
    bool HasWithin(std::string_view field) const {
        return std::ranges::any_of(kept, [&](const Kept& entry) { return entry.within == field; });
    }
    /// Puts those members back into what is written of that known member, each after the one that it followed.
    void RestoreWithin(std::string_view field, Data& written) const;
    /// The first kept member of that name, if any.
    const Data* Find(std::string_view name) const {
        const auto found = std::ranges::find_if(
            kept, [&](const Kept& entry) { return entry.within.empty() && entry.member.Key() == name; });
        return found == kept.end() ? nullptr : &found->member;
    }
    /// For a member that turns out to be known after all.
    void Forget(std::string_view name) {
        std::erase_if(kept, [&](const Kept& entry) { return entry.within.empty() && entry.member.Key() == name; });
    }
    /// Each after the member that it followed, or at the end when that is gone. Members of the same name win.
    void Restore(Data& written) const;
    /// What Restore does, for members that are not at hand yet: calls `written` with the index of each of the
    /// members named, in their order, and `keep` with each kept member, where it goes among them.
    void Interleave(const std::vector<std::string_view>& names, const std::function<void(size_t)>& written,
                    const std::function<void(const Data&)>& keep) const;

    /// What Interleave gives the members that it keeps from.
    void AddTo(ValueImage& image) const;

    bool operator==(const UnknownMembers&) const = default;

private:
    struct Kept {
        std::string after;
        Data member;
        bool isInPlace = false;
        /// The known member in whose map it was; empty for a member of the map itself.
        std::string within;
        bool operator==(const Kept& other) const {
            return after == other.after && member == other.member && isInPlace == other.isInPlace &&
                   within == other.within;
        }
    };
    std::vector<Kept> kept;
};
