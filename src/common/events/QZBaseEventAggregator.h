#pragma once

#include "engine/base/Callback.h"
#include "engine/base/PerRun.h"

#include <vector>

namespace detail {

class Subscriptions {
protected:
    void Append(AnyCallback action);
    void RemoveFirst(const AnyCallback& action);
    bool Holds(const AnyCallback& subscription) const;

    std::vector<AnyCallback> subscriptions;
};

} // namespace detail

/// Base of the hub's event classes. A publish calls the newest subscriber first, and skips those that are
/// unsubscribed or destroyed before their turn.
template <class... Args> class QZBaseEventBase : private detail::Subscriptions {
public:
    using EventAction = Callback<Args...>;

    /// An event with at most one value holds a handler once: subscribing again makes it the newest.
    void Subscribe(EventAction action) {
        if constexpr (sizeof...(Args) < 2) RemoveFirst(action);
        Append(std::move(action));
    }
    void Unsubscribe(const EventAction& action) { RemoveFirst(action); }

    template <class O, class F> void Subscribe(const O& owner, F function) {
        Subscribe(EventAction(owner, std::move(function)));
    }
    template <class O, class F> void Unsubscribe(const O& owner, F method) {
        static_assert(!std::is_class_v<F>, "a lambda cannot be known again: use a method");
        Unsubscribe(EventAction(owner, method));
    }

    void Publish(Args... args) const {
        for (const auto& action : std::vector(subscriptions.rbegin(), subscriptions.rend()))
            if (Holds(action)) detail::Callable<Args...>::Invoke(action, args...);
    }
};

/// The hub through which the framework's modules talk:
/// `QZBaseEventAggregator::GetEvent<OnModuleLaunchedEvent>().Publish(key)`.
class QZBaseEventAggregator {
public:
    template <class T> static T& GetEvent() { return RunValue<T>(); }
};
