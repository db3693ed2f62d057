#pragma once

#include "engine/base/Ref.h"

#include <algorithm>
#include <vector>

/// Handles gathered in bulk and then asked about, in a flat list: thousands of them cost a fraction of a hash set.
/// A destroyed target stays in, as handles keep their identity.
class RefSet {
public:
    template <class T> void Add(const Ref<T>& ref) {
        ids.push_back(ref.GetLife().Id());
        isSorted = false;
    }
    template <class T> bool Contains(const Ref<T>& ref) const {
        if (!isSorted) {
            std::ranges::sort(ids);
            isSorted = true;
        }
        return std::ranges::binary_search(ids, ref.GetLife().Id());
    }
    void Reserve(size_t count) { ids.reserve(count); }

private:
    mutable std::vector<std::uint64_t> ids;
    mutable bool isSorted = true;
};
