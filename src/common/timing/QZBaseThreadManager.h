#pragma once

#include "engine/base/Callback.h"

#include <functional>

/// The bridge between the main thread and background work.
class QZBaseThreadManager {
public:
    static constexpr int maxThreads = 8;

    /// Opens the queue for this run. The first frame and any call from the main thread do that too.
    static void Initialize();

    /// From any thread; a worker must have been handed the callback, or its Keeper, by the main thread.
    /// The delay is game time. What is queued once the game is quitting is dropped.
    static void QueueOnMainThread(Callback<> action, float delay = 0);
    /// From the main thread. The action must not touch objects, Refs or PerRun values; a failure in it is logged.
    static void RunAsync(std::function<void()> action);
};
