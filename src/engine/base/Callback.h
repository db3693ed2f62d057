#pragma once

#include "engine/base/Failure.h"

#include <array>
#include <atomic>
#include <cstring>
#include <utility>

namespace detail {

/// The bits of a method or function pointer, by which a handler is known again. All zero for a lambda.
using HandlerKey = std::array<std::uintptr_t, 2>;

template <class F> HandlerKey KeyOf(const F& function) {
    HandlerKey key{};
    if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>)
        std::memcpy(key.data(), &function, sizeof function);
    return key;
}

struct CallbackBody {
    CallbackBody(Keeper owner, HandlerKey key) : owner(owner), key(key) {}
    virtual ~CallbackBody() = default;

    Keeper owner;
    HandlerKey key;
    std::atomic<int> holders = 1;
};

/// What all callbacks have in common, kept out of the template to keep builds quick.
class AnyCallback {
public:
    AnyCallback() = default;
    explicit AnyCallback(CallbackBody* body) : body(body) {}
    AnyCallback(const AnyCallback& other);
    AnyCallback(AnyCallback&& other) noexcept : body(std::exchange(other.body, nullptr)) {}
    AnyCallback& operator=(AnyCallback other) noexcept;
    ~AnyCallback();

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return body && body->owner.IsAlive(); }
    Keeper GetKeeper() const { return body ? body->owner : Keeper(Ref<Tracked>{}); }
    /// The same method of the same owner, or copies of one lambda.
    bool operator==(const AnyCallback& other) const;

    CallbackBody* Body() const { return body; }

private:
    CallbackBody* body = nullptr;
};

template <class... Args> struct Callable : CallbackBody {
    using CallbackBody::CallbackBody;
    virtual void Call(Args... args) = 0;

    static void Invoke(const AnyCallback& held, Args... args) {
        if (held) Guard(held.Body()->owner, [&] { static_cast<Callable*>(held.Body())->Call(args...); });
    }
};

template <class F, class... Args> struct FunctionCallable final : Callable<Args...> {
    FunctionCallable(Keeper owner, F call) : Callable<Args...>(owner, KeyOf(call)), function(std::move(call)) {}
    void Call([[maybe_unused]] Args... args) override {
        if constexpr (requires { function(args...); })
            function(args...);
        else
            function();
    }
    F function;
};

template <class C, class M, class... Args> struct MethodCallable final : Callable<Args...> {
    MethodCallable(Ref<C> owner, M C::*method)
        : Callable<Args...>(owner, KeyOf(method)), self(owner.Get()), method(method) {}
    void Call([[maybe_unused]] Args... args) override {
        if constexpr (requires { (self->*method)(args...); })
            (self->*method)(args...);
        else
            (self->*method)();
    }
    C* self;
    M C::*method;
};

} // namespace detail

/// Something to call later that belongs to an owner: `{this, &Lamp::Toggle}` or `{this, [this] { ... }}`.
/// It may ignore the arguments. Calling does nothing when it is empty or the owner is gone, and a failure
/// inside it is logged and goes no further.
template <class... Args> class Callback : public detail::AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class C, class M>
    Callback(std::type_identity_t<Ref<C>> owner, M C::*method)
        : AnyCallback(new detail::MethodCallable<C, M, Args...>(owner, method)) {}
    template <class F>
    requires(!std::is_member_pointer_v<F>) Callback(Keeper owner, F function)
        : AnyCallback(new detail::FunctionCallable<F, Args...>(owner, std::move(function))) {}

    void operator()(Args... args) const { detail::Callable<Args...>::Invoke(*this, args...); }
};
