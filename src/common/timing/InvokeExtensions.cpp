/*
 * Wraps an action in a small routine that waits for seconds or frames, and starts it on the given
 * component.
 */
#include "common/timing/InvokeExtensions.h"

namespace {

Routine DelayFrames(Callback<> action, int frames) {
    // With 2 frames it waits twice, then acts.
    for (; frames > 0; --frames) co_await NextFrame{};
    action();
}

Pending StartOn(Ref<Component> component, Routine routine) {
    // A null component also gives an empty Pending, and the action is dropped.
    return component && component->IsActiveAndEnabled() ? component->StartRoutine(std::move(routine)) : Pending();
}

} // namespace

Pending InvokeExtensions::Invoke(Ref<Component> component, Callback<> action, float delayTime) {
    return StartOn(component, DelayRun(std::move(action), delayTime));
}

Pending InvokeExtensions::InvokeFrame(Ref<Component> component, Callback<> action, int frames) {
    return StartOn(component, DelayFrames(std::move(action), frames));
}

Routine InvokeExtensions::DelayRun(Callback<> action, float delayTime) {
    co_await Seconds{delayTime};
    action();
}
