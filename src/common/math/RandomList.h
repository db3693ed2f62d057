/*
 * Draws entries at random from a working copy of the source and takes each drawn one out of it.
 * The copy is refilled as soon as its last entry leaves, so GetRemaining shows a full bag right
 * after that draw. RemoveFromRemaining and AddToRemaining change the current round alone, because
 * Reset copies the source again.
 */
#pragma once

#include "common/math/Mathf2.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"

/// A shuffle bag: every entry comes out once before any repeats.
template <class T> class RandomList {
public:
    RandomList() = default;
    explicit RandomList(std::vector<T> entries) : list(entries), source(std::move(entries)) {}

    /// `T()` when the source is empty.
    T GetAny() {
        // Needed when RemoveFromRemaining took the last entry, since no draw has refilled the list
        // then.
        if (list.empty()) Reset();
        if (list.empty()) return T();
        // Both ends can come up, hence the - 1. With three entries left, the middle one has a
        // chance of 1/2 and the outer ones 1/4.
        const auto place = list.begin() + Mathf2::BetterRandomInt(0, Count(list) - 1);
        T entry = std::move(*place);
        list.erase(place);
        // Lets the bag hold types that fmt cannot print.
        if constexpr (fmt::is_formattable<T>::value)
            if (debug) Log::Info("randomlist ret {}", entry);
        if (list.empty()) {
            if (debug) Log::Info("randomlist reset");
            Reset();
        }
        return entry;
    }
    void Reset() { list = source; }

    std::vector<T> GetSource() const { return source; }
    std::vector<T> GetRemaining() const { return list; }
    void RemoveFromRemaining(const T& option) { RemoveFirst(list, option); }
    void AddToRemaining(T option) { list.push_back(std::move(option)); }

    bool debug = false;

private:
    std::vector<T> list;
    std::vector<T> source;
};
