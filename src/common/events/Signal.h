#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lists.h"

#include <optional>

/// Listeners that are each held once, and one-shot listeners that follow them. A listener added during a dispatch is
/// called by it; one that is removed before its turn is not.
template <class... Args> class Signal {
public:
    using Listener = Callback<Args...>;

    void AddListener(const Listener& listener) { AddUnique(list, listener); }
    void RemoveListener(const Listener& listener) { RemoveFirst(list, listener); }
    void AddOnce(const Listener& listener) { AddUnique(listOnce, listener); }
    void RemoveOnce(const Listener& listener) { RemoveFirst(listOnce, listener); }

    void Dispatch(Args... args) {
        std::vector<Listener> called;
        while (const auto listener = Next(list, called)) (*listener)(args...);
        called.clear();
        // One that adds itself again waits for the next dispatch.
        while (const auto listener = Next(listOnce, called)) {
            RemoveFirst(listOnce, *listener);
            (*listener)(args...);
        }
    }

private:
    /// The first listener that has not had its turn, which is noted as having it.
    static std::optional<Listener> Next(const std::vector<Listener>& listeners, std::vector<Listener>& called) {
        for (const Listener& listener : listeners)
            if (AddUnique(called, listener)) return listener;
        return std::nullopt;
    }

    std::vector<Listener> list;
    std::vector<Listener> listOnce;
};
