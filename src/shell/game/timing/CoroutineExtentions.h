#pragma once

#include "engine/objects/Component.h"

/// Runs an action later. The `Execute` forms start the routine on a component, and it ends with that one's object.
namespace CoroutineExtentions {

/// In game time; with no delay the action runs in the first step.
Routine Delay(float seconds, Callback<> action);
/// Tests at once, then in every frame. The time-out is in real seconds.
Routine When(std::function<bool()> condition, Callback<> action, std::optional<float> timeout = {},
             Callback<> onTimeout = {});

Pending ExecuteDelay(Ref<Component> behaviour, float seconds, Callback<> action);
Pending ExecuteWhen(Ref<Component> behaviour, std::function<bool()> condition, Callback<> action,
                    std::optional<float> timeout = {}, Callback<> onTimeout = {});
Pending ExecuteNextFrame(Ref<Component> behaviour, Callback<> action);

} // namespace CoroutineExtentions
