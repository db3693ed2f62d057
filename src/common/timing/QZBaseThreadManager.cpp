/*
 * Carries work between the main thread and the workers. RunAsync hands actions to the worker pool
 * up to a limit and keeps the rest waiting, while QueueOnMainThread puts callbacks into an inbox
 * guarded by a mutex. Once a frame, Pass renews the inbox's game time, admits waiting work and
 * runs the callbacks that are due.
 */
#include "common/timing/QZBaseThreadManager.h"

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/services/WorkerPool.h"
#include "engine/timing/Time.h"

#include <deque>
#include <mutex>
#include <thread>

namespace {

struct DelayedQueueItem {
    double time;
    Callback<> action;
};

/// What all threads share. It outlives a run, because a worker may still queue while the run is being taken down.
struct Inbox {
    std::mutex mutex;
    bool isOpen = false;
    double gameTime = 0;
    std::vector<Callback<>> actions;
    std::vector<DelayedQueueItem> delayed;
} inbox;

// Taken during static initialisation, which must therefore happen on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

/// The main thread's side. The inbox is open while this exists.
class Dispatcher {
public:
    ~Dispatcher() {
        const std::scoped_lock lock(inbox.mutex);
        inbox.isOpen = false;
        // Callbacks left over must not run in a later run.
        inbox.actions.clear();
        inbox.delayed.clear();
    }

    void Open() {
        const std::scoped_lock lock(inbox.mutex);
        inbox.isOpen = true;
        // Delays count from this copy: at 10.0, a delay of 0.5 is due in the first pass at 10.5 or
        // later.
        inbox.gameTime = Time::PreciseNow();
    }

    void RunAsync(std::function<void()> action) {
        waiting.push_back(std::move(action));
        Admit();
    }

    void Pass() {
        Open();
        Admit();
        // Run after the lock is released, because an action may queue another and would otherwise
        // lock the mutex twice.
        for (const Callback<>& action : TakeActions()) action();
        for (const Callback<>& action : TakeDue()) action();
    }

private:
    void Admit() {
        while (!waiting.empty() && *numThreads < QZBaseThreadManager::maxThreads) {
            ++*numThreads;
            // The worker shares ownership of the counter, so it can still count down after the
            // dispatcher is gone.
            WorkerPool::Run([action = std::move(waiting.front()), count = numThreads] {
                Guard(nullptr, action);
                --*count;
            });
            waiting.pop_front();
        }
    }

    static std::vector<Callback<>> TakeActions() {
        const std::scoped_lock lock(inbox.mutex);
        return std::exchange(inbox.actions, {});
    }

    static std::vector<Callback<>> TakeDue() {
        const std::scoped_lock lock(inbox.mutex);
        std::vector<Callback<>> due;
        // Due callbacks keep the order in which they were queued, whatever their times.
        std::erase_if(inbox.delayed, [&](const DelayedQueueItem& item) {
            if (item.time <= inbox.gameTime) due.push_back(item.action);
            return item.time <= inbox.gameTime;
        });
        return due;
    }

    std::deque<std::function<void()>> waiting;
    std::shared_ptr<std::atomic<int>> numThreads = std::make_shared<std::atomic<int>>(0);
};
PerRun<Dispatcher> dispatcher;

// After the services' phase, in which a simulated run waits for its workers: so their results come in a known frame.
const FrameStep pass(FramePhase::Interface, [] {
    if (!Engine::IsQuitting()) dispatcher->Pass();
});

} // namespace

void QZBaseThreadManager::Initialize() {
    if (!Engine::IsQuitting()) dispatcher->Open();
}

void QZBaseThreadManager::QueueOnMainThread(Callback<> action, float delay) {
    if (std::this_thread::get_id() == mainThread) Initialize();
    const std::scoped_lock lock(inbox.mutex);
    // A callback that comes while the inbox is closed is dropped silently.
    if (!inbox.isOpen) return;
    if (delay == 0)
        inbox.actions.push_back(std::move(action));
    else
        inbox.delayed.push_back({inbox.gameTime + delay, std::move(action)});
}

void QZBaseThreadManager::RunAsync(std::function<void()> action) {
    if (Engine::IsQuitting()) return;
    Initialize();
    dispatcher->RunAsync(std::move(action));
}
