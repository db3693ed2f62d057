/*
 * Runs work on threads and hands its completion back to the main thread. Run puts a task in the
 * locked queue and keeps its future in `jobs`; a worker in Serve takes the task and runs it;
 * Deliver, a step of each frame, collects finished futures and calls their callbacks. The mutex
 * guards just the queue, as `jobs` stays on one thread.
 */
#include "engine/services/WorkerPool.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/timing/Time.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <mutex>
#include <thread>

namespace {

constexpr std::chrono::seconds InStepPatience{1};

class Pool {
public:
    ~Pool() {
        // A stopped worker still takes tasks while the queue has any, so it must be emptied before
        // the threads are joined. The lock is released before that join.
        const std::scoped_lock lock(mutex);
        queue.clear();
    }

    void Run(std::function<void()> work, Callback<> onDone) {
        std::packaged_task<void()> task(std::move(work));
        jobs.push_back({task.get_future(), std::move(onDone), Time::Frame()});
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(task));
        }
        workArrived.notify_one();
        // Threads are added only as undelivered jobs outnumber them: a third job beside two
        // threads starts a third, and 20 jobs stop at 12.
        if (threads.size() < std::min<size_t>(jobs.size(), WorkerPool::MaxThreads))
            threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }

    void Deliver() {
        // One deadline serves all jobs, so several slow ones together hold the frame for a second
        // at most.
        const auto deadline = std::chrono::steady_clock::now() + InStepPatience;
        // Jobs stand in order of their frame, so the loop can stop at the first one from this
        // frame. A callback may call Run meanwhile: a list keeps `job` valid when one is added.
        for (auto job = jobs.begin(); job != jobs.end() && job->frame < Time::Frame();) {
            if (isInStep && job->frame + 1 == Time::Frame()) job->result.wait_until(deadline);
            if (job->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++job;
                continue;
            }
            // get() throws on whatever the work threw; Guard then returns false and the callback
            // is skipped.
            if (Guard(job->onDone.GetKeeper(), [&] { job->result.get(); })) job->onDone();
            job = jobs.erase(job);
        }
    }

    bool isInStep = true;

private:
    struct Job {
        std::future<void> result;
        Callback<> onDone;
        std::int64_t frame;
    };

    void Serve(const std::stop_token& stop) {
        while (true) {
            std::unique_lock lock(mutex);
            if (!workArrived.wait(lock, stop, [this] { return !queue.empty(); })) return;
            std::packaged_task<void()> task = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            // The packaged task stores an exception in its future, so failing work does not end
            // the thread.
            task();
        }
    }

    /// Main thread only.
    std::list<Job> jobs;

    std::mutex mutex;
    std::condition_variable_any workArrived;
    std::deque<std::packaged_task<void()>> queue;
    /// Last, so that they are joined while the rest still exists.
    std::vector<std::jthread> threads;
};

constinit PerRun<Pool> pool;
const FrameStep step(FramePhase::Services, [] { pool->Deliver(); });

} // namespace

void WorkerPool::Run(std::function<void()> work, Callback<> onDone) {
    pool->Run(std::move(work), std::move(onDone));
}

void WorkerPool::SetInStep(bool inStep) {
    pool->isInStep = inStep;
}
