/*
 * Puts members that were kept aside back into a map about to be written; a written member wins
 * over a kept one of its name, unless the kept one is marked as in place. Restore first completes
 * the maps of known members through RestoreWithin, then lets Interleave settle the order of the
 * map's own members. Interleave builds nothing itself: it hands each member to one of two
 * callbacks. None of these methods changes the shared list `kept`.
 */
#include "engine/data/UnknownMembers.h"

#include "engine/data/Codec.h"

#include <algorithm>

void UnknownMembers::Restore(Data& written) const {
    if (kept.empty() || !written.IsMap()) return;
    // RestoreWithin handles a whole field at once, so later entries of the same field find their
    // member present and are skipped.
    for (const Kept& entry : kept)
        if (const Data* field = entry.within.empty() ? nullptr : written.Find(entry.within);
            field && !field->Has(entry.member.Key())) {
            Data value = *field;
            RestoreWithin(entry.within, value);
            written.Set(entry.within, std::move(value));
        }
    // Copies of the names, since Interleave still compares them after their members have been
    // moved out of `written`.
    const std::vector<std::string> names = [&] {
        std::vector<std::string> all;
        for (const Data& member : written) all.push_back(member.Key());
        return all;
    }();
    Data merged = Data::Map();
    merged.Reserve(written.Size() + int(kept.size()));
    Interleave(
        {names.begin(), names.end()},
        [&](size_t index) { merged.Append(names[index], std::move(*(written.begin() + std::ptrdiff_t(index)))); },
        [&](const Data& member) { merged.Append(member.Key(), member); });
    written = std::move(merged);
}

void UnknownMembers::RestoreWithin(std::string_view field, Data& written) const {
    if (!written.IsMap()) return;
    Data merged = Data::Map();
    const auto placeAfter = [&](std::string_view after) {
        for (const Kept& entry : kept)
            if (entry.within == field && entry.after == after && !written.Has(entry.member.Key()))
                merged.Append(entry.member.Key(), entry.member);
    };
    placeAfter("");
    for (const Data& member : written) {
        // Copied rather than moved, because placeAfter still asks `written` which names it has.
        merged.Append(member.Key(), member);
        placeAfter(member.Key());
    }
    // One whose neighbour is gone goes last.
    for (const Kept& entry : kept)
        if (entry.within == field && !merged.Has(entry.member.Key())) merged.Append(entry.member.Key(), entry.member);
    written = std::move(merged);
}

// With a and b written, x and y kept after a, and z kept after a missing c, the order is a, x, y,
// b, z.
void UnknownMembers::Interleave(const std::vector<std::string_view>& names, const std::function<void(size_t)>& written,
                                const std::function<void(const Data&)>& keep) const {
    const auto isWritten = [&](std::string_view name) { return std::ranges::find(names, name) != names.end(); };
    std::vector<bool> isPlaced(kept.size());
    std::vector<std::string_view> placed;
    const auto place = [&](size_t i) {
        isPlaced[i] = true;
        placed.push_back(kept[i].member.Key());
        keep(kept[i].member);
    };
    // In-place entries have an empty `after`, so without the isInPlace test the first call would
    // consider them for the front.
    const auto placeAfter = [&](std::string_view after) {
        for (size_t i = 0; i < kept.size(); ++i)
            if (!isPlaced[i] && !kept[i].isInPlace && kept[i].after == after && !isWritten(kept[i].member.Key()))
                place(i);
    };
    // Those within a known member go back with it.
    for (size_t i = 0; i < kept.size(); ++i) isPlaced[i] = !kept[i].within.empty();
    const auto inPlaceOf = [&](std::string_view name) {
        for (size_t i = 0; i < kept.size(); ++i)
            if (!isPlaced[i] && kept[i].isInPlace && kept[i].member.Key() == name) return std::optional(i);
        return std::optional<size_t>();
    };
    placeAfter("");
    for (size_t index = 0; index < names.size(); ++index) {
        if (const std::optional<size_t> instead = inPlaceOf(names[index]))
            place(*instead);
        else
            written(index);
        placeAfter(names[index]);
    }
    // Left over are entries whose neighbour or namesake is not written. The search in `placed`
    // drops a second one of the same name.
    for (size_t i = 0; i < kept.size(); ++i)
        if (!isPlaced[i] && !isWritten(kept[i].member.Key()) &&
            std::ranges::find(placed, kept[i].member.Key()) == placed.end())
            place(i);
}

void UnknownMembers::AddTo(ValueImage& image) const {
    image.Add(kept.size());
    for (const Kept& entry : kept) {
        image.AddText(entry.after);
        image.Add(entry.isInPlace);
        image.AddText(entry.within);
        image.AddData(entry.member);
    }
}
