/*
 * Waits inside coroutines for a time, a condition or the next frame, and then calls the action.
 * The starting functions move their callbacks into the routine, whose parameters are held by value
 * and so last through the wait.
 */
#include "shell/game/timing/CoroutineExtentions.h"

namespace CoroutineExtentions {

namespace {

Routine InNextFrame(Callback<> action) {
    co_await NextFrame{};
    action();
}

} // namespace

Routine Delay(float seconds, Callback<> action) {
    if (seconds > 0) co_await Seconds{seconds};
    action();
}

Routine When(std::function<bool()> condition, Callback<> action, std::optional<float> timeout, Callback<> onTimeout) {
    const double start = Time::PreciseRealNow();
    while (!condition()) {
        // The condition is tested before the time-out, so if both come due in the same frame the
        // action wins. Only one of the two callbacks is called.
        if (timeout && Time::PreciseRealNow() > start + *timeout) {
            onTimeout();
            co_return;
        }
        co_await NextFrame{};
    }
    action();
}

Pending ExecuteDelay(Ref<Component> behaviour, float seconds, Callback<> action) {
    return behaviour->StartRoutine(Delay(seconds, std::move(action)));
}

Pending ExecuteWhen(Ref<Component> behaviour, std::function<bool()> condition, Callback<> action,
                    std::optional<float> timeout, Callback<> onTimeout) {
    return behaviour->StartRoutine(When(std::move(condition), std::move(action), timeout, std::move(onTimeout)));
}

Pending ExecuteNextFrame(Ref<Component> behaviour, Callback<> action) {
    return behaviour->StartRoutine(InNextFrame(std::move(action)));
}

} // namespace CoroutineExtentions
