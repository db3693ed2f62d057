/*
 * Workers sleep on one condition variable and take tasks from a shared deque. One mutex guards the
 * deque and both flags, and it is released while a task runs. Disposal refuses new tasks, waits
 * for the deque to drain, then lets the workers leave and joins them.
 */
#include "common/timing/QZBaseThreadPool.h"

#include "engine/base/Failure.h"

#include <pthread.h>

QZBaseThreadPool::QZBaseThreadPool(int size) {
    if (size < 1) Fail("a thread pool needs at least one worker");
    for (int i = 0; i < size; ++i) {
        std::thread& worker = workers.emplace_back(&QZBaseThreadPool::Work, this);
        pthread_setname_np(worker.native_handle(), fmt::format("Worker {}", i).c_str());
    }
}

void QZBaseThreadPool::QueueTask(std::function<void()> task) {
    const std::scoped_lock lock(mutex);
    if (disposed) Fail("This ThreadPool instance has already been disposed");
    if (disallowAdd) Fail("This ThreadPool instance is in the process of being disposed, can't add anymore");
    tasks.push_back(std::move(task));
    changed.notify_all();
}

void QZBaseThreadPool::Dispose() {
    {
        std::unique_lock lock(mutex);
        if (std::exchange(disallowAdd, true)) return;
        // Empty means taken, not finished: a task that is still running is waited for by the joins
        // below.
        changed.wait(lock, [&] { return tasks.empty(); });
        disposed = true;
        changed.notify_all();
    }
    for (std::thread& worker : workers) worker.join();
}

void QZBaseThreadPool::Work() {
    while (true) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return disposed || !tasks.empty(); });
        if (disposed) return;
        const auto task = std::move(tasks.front());
        tasks.pop_front();
        // Dispose waits on the same variable for the deque to empty, so taking a task must notify
        // as well.
        changed.notify_all();
        lock.unlock();
        Guard(nullptr, task);
    }
}
