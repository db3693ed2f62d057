#pragma once

#include "engine/base/Callback.h"

#include <vector>

namespace detail {

class HandlerList {
public:
    HandlerList() = default;
    /// Subscriptions stay with the event that they were made on.
    HandlerList(const HandlerList&) {}
    HandlerList& operator=(const HandlerList&) { return *this; }

    bool HasHandlers() const;
    /// Removes every handler of one owner, lambdas included.
    void RemoveAll(const Keeper& owner);
    /// Removes the handlers of destroyed owners.
    void RemoveExpired();
    void Clear() { handlers.clear(); }

protected:
    void Append(AnyCallback handler);
    void RemoveLast(const AnyCallback& handler);

    std::vector<AnyCallback> handlers;
};

} // namespace detail

/// Calls its handlers in subscription order, from a snapshot, skipping those of destroyed owners.
/// A handler is known by (owner, method) and may ignore the arguments. It may destroy the event.
template <class... Args> class Event : public detail::HandlerList {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) { Append(std::move(handler)); }
    /// Removes the last subscription of that handler.
    void Remove(const Handler& handler) { RemoveLast(handler); }
    /// Removes, then adds: for set-up that runs again.
    void Bind(Handler handler) {
        RemoveLast(handler);
        Append(std::move(handler));
    }

    template <class O, class F> void Add(const O& owner, F function) { Add(Handler(owner, std::move(function))); }
    template <class O, class F> void Remove(const O& owner, F method) { Remove(Named(owner, method)); }
    template <class O, class F> void Bind(const O& owner, F method) { Bind(Named(owner, method)); }

    void Raise(Args... args) const {
        if (handlers.empty()) return;
        for (auto& handler : std::vector(handlers)) detail::Callable<Args...>::Invoke(std::move(handler), args...);
    }

private:
    template <class O, class F> static Handler Named(const O& owner, F method) {
        static_assert(!std::is_class_v<F>, "a lambda cannot be known again: use a method, or Add and RemoveAll");
        return Handler(owner, method);
    }
};
