#pragma once

#include "engine/base/Callback.h"

#include <coroutine>
#include <exception>

/// What a routine waits for.
struct Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime, Expiry };

    Kind kind = Kind::Frame;
    float seconds = 0;
    Life until;
};

struct NextFrame {
    operator Wait() const { return {}; }
};
struct EndOfFrame {
    operator Wait() const { return {Wait::Kind::EndOfFrame, 0, {}}; }
};
/// Game time. Even 0 waits for the next frame.
struct Seconds {
    float value;
    operator Wait() const { return {Wait::Kind::GameTime, value, {}}; }
};
struct RealSeconds {
    float value;
    operator Wait() const { return {Wait::Kind::RealTime, value, {}}; }
};

/// A coroutine that is built but not yet started. It can `co_await` a wait, another Routine (which runs inside
/// it), a Pending, a Tween or a SceneLoad. Pass its parameters by value, and never write a lambda or a braced
/// aggregate that owns memory inside a `co_await` expression: g++ 12 destroys those twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    /// Runs up to the next wait; false once it has ended. A failure inside ends it and is thrown on.
    bool Step();
    /// What the last step asked to wait for.
    Wait CurrentWait() const;
    explicit operator bool() const { return bool(handle); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Routine&& routine) {
        inner = std::move(routine);
        wait = {};
        return {};
    }

    Wait wait;
    Routine inner;
    std::exception_ptr failure;
};

/// The handle of a started routine or a delayed call. Safe to query or cancel for ever.
class Pending {
public:
    Pending() = default;
    explicit Pending(Life job) : job(job) {}

    bool IsPending() const;
    explicit operator bool() const { return IsPending(); }
    /// Also from inside the routine, which then ends at its next wait.
    void Cancel() const;
    operator Wait() const { return {Wait::Kind::Expiry, 0, job}; }
    bool operator==(const Pending&) const = default;

private:
    Life job;
};

/// Takes the first step now; the routine is dropped with its owner. Components have StartRoutine.
Pending RunRoutine(Keeper owner, Routine routine);
/// Calls once, in a later frame, unless the callback's owner is gone by then.
Pending CallAfter(float seconds, Callback<> call);
Pending CallAfterRealTime(float seconds, Callback<> call);
Pending CallNextFrame(Callback<> call);
