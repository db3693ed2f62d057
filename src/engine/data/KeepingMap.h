#pragma once

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/data/Codec.h"

/// A map of data that other programs write too. An entry that this build cannot read, such as one under a name
/// that it does not know, is kept as it stood and written back in its place, unless the map has an entry of that key
/// by then.
template <class K, class V> class KeepingMap : public OrderedMap<K, V> {
public:
    using OrderedMap<K, V>::OrderedMap;

    struct Unread {
        /// How many readable entries came before it.
        int before = 0;
        /// A member of a map, or a {"Key", "Value"} pair of a list.
        Data entry;
    };
    std::vector<Unread> unread;
};

template <class K, class V> struct Codec<KeepingMap<K, V>> {
    using Map = KeepingMap<K, V>;
    using Plain = OrderedMap<K, V>;

    static void Read(Map& map, const Data& data, ReadContext& context) {
        if (!data.IsMap() && !data.IsList() && !data.IsNull()) data.Reject("expected a map");
        map.clear();
        map.unread.clear();
        for (const Data& entry : data) {
            try {
                K key = Codec<Plain>::ReadKey(data, entry, context);
                V value = V();
                Codec<V>::Read(value, Codec<Plain>::Value(data, entry), context);
                map[key] = std::move(value);
            } catch (const Failure& failure) {
                Log::Warning("An entry that cannot be read is kept as it is: {}", failure.what());
                map.unread.push_back({int(map.size()), entry});
            }
        }
    }

    static Data Write(const Map& map, WriteContext& context) {
        Data data = Codec<Plain>::Write(map, context);
        if (map.unread.empty()) return data;
        Data merged = data.IsMap() ? Data::Map() : Data::List();
        const auto keep = [&](const Data& entry) {
            if (data.IsMap())
                merged.Append(entry.Key(), entry);
            else
                merged.Add(entry);
        };
        const auto isShadowed = [&](const Data& entry) {
            if (data.IsMap()) return data.Has(entry.Key());
            return std::ranges::any_of(data, [&](const Data& pair) { return pair["Key"] == entry["Key"]; });
        };
        size_t next = 0;
        int written = 0;
        const auto keepUpTo = [&](int before) {
            for (; next < map.unread.size() && map.unread[next].before <= before; ++next)
                if (!isShadowed(map.unread[next].entry)) keep(map.unread[next].entry);
        };
        for (Data& entry : data) {
            keepUpTo(written++);
            keep(entry);
        }
        keepUpTo(std::numeric_limits<int>::max());
        return merged;
    }

    static void Remap(Map& map, const CloneMap& clones) { Codec<Plain>::Remap(map, clones); }
};
