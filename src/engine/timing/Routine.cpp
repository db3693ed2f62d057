/*
 * Steps nested coroutines from the outside: Step first drives the innermost routine and resumes
 * the one awaiting it only when that has ended. The functions at the end hand routines and delayed
 * calls to the Scheduler.
 */
#include "engine/timing/Routine.h"

#include "engine/timing/Scheduler.h"

Routine& Routine::operator=(Routine other) noexcept {
    // The old coroutine leaves in `other` and is destroyed with it.
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Step() {
    while (handle && !handle.done()) {
        promise_type& promise = handle.promise();
        try {
            // A failure in the inner routine destroys this one as well; it is not thrown into the
            // coroutine's own body, so a try block around the co_await does not catch it.
            if (promise.inner.Step()) return true;
        } catch (...) {
            *this = {};
            throw;
        }
        // Cleared before resuming, because an inner routine found afterwards must be a newly
        // awaited one. That one takes its first step at once, in the next turn of the loop.
        promise.inner = {};
        handle.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (!handle.done() && !promise.inner) return true;
    }
    return false;
}

Wait Routine::CurrentWait() const {
    if (!handle) return {};
    return handle.promise().inner ? handle.promise().inner.CurrentWait() : handle.promise().wait;
}

bool Pending::IsPending() const {
    return Scheduler::IsPending(job);
}

void Pending::Cancel() const {
    Scheduler::Cancel(job);
}

Pending RunRoutine(Keeper owner, Routine routine) {
    return Scheduler::Start(owner, std::move(routine));
}

Pending CallAfter(float seconds, Callback<> call) {
    return Scheduler::Call(Seconds{seconds}, std::move(call));
}

Pending CallAfterRealTime(float seconds, Callback<> call) {
    return Scheduler::Call(RealSeconds{seconds}, std::move(call));
}

Pending CallNextFrame(Callback<> call) {
    return Scheduler::Call(NextFrame{}, std::move(call));
}
