#pragma once

#include "engine/Prelude.h"

/// Delayed calls that end when a component's object is deactivated. One that is not active and enabled gets none.
namespace InvokeExtensions {

Pending Invoke(Ref<Component> component, Callback<> action, float delayTime);
/// With 0 frames or fewer, the action runs inside this call.
Pending InvokeFrame(Ref<Component> component, Callback<> action, int frames);

/// The routine behind Invoke, not yet started.
Routine DelayRun(Callback<> action, float delayTime);

} // namespace InvokeExtensions
