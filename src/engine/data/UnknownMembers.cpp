#include "engine/data/UnknownMembers.h"

#include "engine/data/Codec.h"

#include <algorithm>

void UnknownMembers::Restore(Data& written) const {
    if (kept.empty() || !written.IsMap()) return;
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
    const auto placeAfter = [&](std::string_view after) {
        for (size_t i = 0; i < kept.size(); ++i)
            if (!isPlaced[i] && !kept[i].isInPlace && kept[i].after == after && !isWritten(kept[i].member.Key()))
                place(i);
    };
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
        image.AddData(entry.member);
    }
}
