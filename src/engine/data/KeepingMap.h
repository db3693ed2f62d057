/*
 * Reads, writes and prints a map entry by entry, so that one bad entry doesn't cost the rest. The
 * readable entries go through the plain map's codec. An entry that throws goes into a side list
 * with a count that marks its place. Writing and printing merge the two again by that count, and
 * leave out a kept entry whose key the map now holds.
 */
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
    // In ascending order of `before`, as Read appends while the map only grows. The merging loops
    // in Write and Print stop at the first entry that is not due yet, so they rely on this order.
    std::vector<Unread> unread;
};

template <class K, class V> struct Codec<KeepingMap<K, V>> {
    using Map = KeepingMap<K, V>;
    using Plain = OrderedMap<K, V>;

    // Null is accepted and leaves the map empty. Whatever the map held before, unread entries
    // included, is dropped first.
    static void Read(Map& map, const Data& data, ReadContext& context) {
        if (!data.IsMap() && !data.IsList() && !data.IsNull()) data.Reject("expected a map");
        map.clear();
        map.unread.clear();
        for (const Data& entry : data) {
            try {
                K key = Codec<Plain>::ReadKey(data, entry, context);
                V value = V();
                Codec<V>::Read(value, Codec<Plain>::Value(data, entry), context);
                // Stored only once key and value have both been read, so a failure leaves no
                // half-read entry behind and doesn't disturb the count that places the unread
                // ones.
                map[key] = std::move(value);
            } catch (const Failure& failure) {
                // A trial read has to fail as a whole for its caller to notice, so nothing is kept
                // or logged then.
                if (context.isTrial) throw;
                Log::Warning("An entry that cannot be read is kept as it is: {}", failure.what());
                // For A, x, B where x cannot be read, the map holds only A at this point, so x
                // gets `before` 1.
                map.unread.push_back({int(map.size()), entry});
            }
        }
    }

    /// As Read, for a map that reads without a fault.
    static void Scan(Map& map, JsonReader& in, ReadContext& context) {
        // Nothing is caught on this path: a failure leaves the function with the map partly
        // filled, and Read clears it before starting over.
        if (!Codec<Plain>::IsMapOrList(in)) return ScanAsTree(map, in, context);
        map.clear();
        map.unread.clear();
        Codec<Plain>::ScanEntries(in, context, [&](K key) {
            V value = V();
            ScanWith<V>(value, in, context);
            map[key] = std::move(value);
        });
    }

    // The plain codec decides between map and list, and the kept entries follow the form it chose.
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
        // With A, x, B and x at 1, the call before A passes 0 and keeps nothing, and the call
        // before B passes 1 and puts x between them.
        const auto keepUpTo = [&](int before) {
            for (; next < map.unread.size() && map.unread[next].before <= before; ++next)
                if (!isShadowed(map.unread[next].entry)) keep(map.unread[next].entry);
        };
        for (Data& entry : data) {
            keepUpTo(written++);
            keep(entry);
        }
        // Takes what is left: entries that stood last, and those whose count exceeds the size of a
        // map that has shrunk since.
        keepUpTo(std::numeric_limits<int>::max());
        return merged;
    }

    /// As Write, entry for entry.
    static void Print(const Map& map, JsonPrinter& out) {
        if (map.unread.empty()) return Codec<Plain>::Print(map, out);
        constexpr bool HasNames = Codec<Plain>::HasNames;
        // Which unread entries a written one of the same key shadows.
        std::vector<Data> keys;
        // Entries go straight to the printer, so there is no finished tree in which to look up a
        // key. The keys are gathered beforehand, as a kept entry may be shadowed by one that is
        // printed after it.
        keys.reserve(map.size());
        for (const auto& [key, value] : map) {
            if constexpr (std::is_enum_v<K>)
                keys.emplace_back(EnumName(key));
            else if constexpr (HasNames)
                keys.emplace_back(key);
            else
                keys.push_back(Codec<K>::Write(key, out.Context()));
        }
        const auto isShadowed = [&](const Data& entry) {
            if constexpr (HasNames)
                return std::ranges::any_of(keys, [&](const Data& key) { return key.TextView() == entry.Key(); });
            else
                return std::ranges::any_of(keys, [&](const Data& key) { return key == entry["Key"]; });
        };
        size_t next = 0;
        const auto keepUpTo = [&](int before) {
            for (; next < map.unread.size() && map.unread[next].before <= before; ++next) {
                const Data& entry = map.unread[next].entry;
                if (isShadowed(entry)) continue;
                if constexpr (HasNames)
                    out.Key(entry.Key());
                else
                    out.Entry();
                out.Value(entry);
            }
        };
        if constexpr (HasNames)
            out.BeginMap();
        else
            out.BeginList();
        int written = 0;
        for (const auto& [key, value] : map) {
            keepUpTo(written++);
            if constexpr (HasNames) {
                if constexpr (std::is_enum_v<K>)
                    out.Key(EnumName(key));
                else
                    out.Key(key);
                PrintWith<V>(value, out);
            } else {
                Codec<Plain>::PrintPair(key, value, out);
            }
        }
        keepUpTo(std::numeric_limits<int>::max());
        if constexpr (HasNames)
            out.EndMap();
        else
            out.EndList();
    }

    // Kept entries and their places count too, so a change in them alone also changes the image.
    static void Image(const Map& map, ValueImage& image) {
        Codec<Plain>::Image(map, image);
        image.Add(map.unread.size());
        for (const auto& [before, entry] : map.unread) {
            image.Add(before);
            image.AddData(entry);
        }
    }

    // Unread entries stay as they are, since they are raw data and not values of V.
    static void Remap(Map& map, const CloneMap& clones) { Codec<Plain>::Remap(map, clones); }
};
