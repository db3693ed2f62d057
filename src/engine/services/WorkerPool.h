#pragma once

#include "engine/base/Callback.h"

#include <functional>

/// Threads for work that would hold up a frame. When the run ends, work that has not begun is dropped and the
/// rest is waited for.
namespace WorkerPool {

inline constexpr int MaxThreads = 12;

/// Call this on the main thread. `work` must not touch objects, Refs or PerRun values; a failure in it is logged.
/// `onDone` follows on the main thread in a later frame, unless the work failed.
void Run(std::function<void()> work, Callback<> onDone = {});

/// In step, which is the default, a frame first waits (up to a second) for the work that the last one started, so
/// that simulated runs repeat exactly. A window turns it off.
void SetInStep(bool inStep);

} // namespace WorkerPool
