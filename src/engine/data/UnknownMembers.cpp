#include "engine/data/UnknownMembers.h"

#include <algorithm>

void UnknownMembers::Restore(Data& written) const {
    if (kept.empty() || !written.IsMap()) return;
    std::vector<bool> isPlaced(kept.size());
    Data merged = Data::Map();
    merged.Reserve(written.Size() + int(kept.size()));
    const auto place = [&](std::string_view after) {
        for (size_t i = 0; i < kept.size(); ++i)
            if (!isPlaced[i] && kept[i].after == after && !written.Has(kept[i].member.Key())) {
                isPlaced[i] = true;
                merged.Append(kept[i].member.Key(), kept[i].member);
            }
    };
    place("");
    for (Data& member : written) {
        std::string name = member.Key();
        merged.Append(name, std::move(member));
        place(name);
    }
    for (size_t i = 0; i < kept.size(); ++i)
        if (!isPlaced[i] && !merged.Has(kept[i].member.Key())) merged.Append(kept[i].member.Key(), kept[i].member);
    written = std::move(merged);
}
