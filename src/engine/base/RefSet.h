#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

/// A set of handles by their identity, in an open table: thousands of them cost no allocation each, as a hash set
/// of nodes would. A destroyed target stays in, as handles keep their identity; an empty handle is never in.
class RefSet {
public:
    template <class T> void Add(const Ref<T>& ref) { Insert(ref.GetLife().Id()); }
    template <class T> bool Contains(const Ref<T>& ref) const { return Has(ref.GetLife().Id()); }
    /// Makes room at once for so many handles.
    void Reserve(size_t count) {
        if (size_t(count + 1) * 2 > slots.size()) Rehash(std::bit_ceil(std::max<size_t>(64, (count + 1) * 2)));
    }

private:
    /// Where the probe for an id starts: the high bits of a product, which spread ids that rise one by one.
    size_t HomeOf(std::uint64_t id) const {
        constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15ull;
        return size_t((id * Spread) >> (64 - std::countr_zero(slots.size())));
    }
    size_t Next(size_t at) const { return (at + 1) & (slots.size() - 1); }

    void Insert(std::uint64_t id) {
        if (id == 0) return;
        Reserve(count + 1);
        size_t at = HomeOf(id);
        for (; slots[at] != 0; at = Next(at))
            if (slots[at] == id) return;
        slots[at] = id;
        ++count;
    }
    bool Has(std::uint64_t id) const {
        if (id == 0 || slots.empty()) return false;
        for (size_t at = HomeOf(id); slots[at] != 0; at = Next(at))
            if (slots[at] == id) return true;
        return false;
    }
    void Rehash(size_t size) {
        std::vector<std::uint64_t> old(size);
        old.swap(slots);
        for (const std::uint64_t id : old)
            if (id != 0) {
                size_t at = HomeOf(id);
                while (slots[at] != 0) at = Next(at);
                slots[at] = id;
            }
    }

    /// 0 marks a free slot: no target has that id.
    std::vector<std::uint64_t> slots;
    size_t count = 0;
};
