#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A fixed number of worker threads that take tasks in the order in which they were queued.
class QZBaseThreadPool {
public:
    explicit QZBaseThreadPool(int size);
    ~QZBaseThreadPool() { Dispose(); }

    /// Throws once disposal has begun. A failure in the task is logged.
    void QueueTask(std::function<void()> task);
    /// Waits for every queued task and for the workers.
    void Dispose();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> workers;
    bool disallowAdd = false;
    bool disposed = false;
};
