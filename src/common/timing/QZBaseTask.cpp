/*
 * Steps a routine from within a wrapper routine, so that it can be paused and stopped from
 * outside. Handles and wrapper share one state: Start launches the wrapper, the other controls
 * only set flags, and the wrapper reads these between steps and raises Finished at the end.
 */
#include "common/timing/QZBaseTask.h"

struct QZBaseTaskState {
    Keeper owner;
    Routine routine;
    Event<bool> Finished;
    Pending wrapper;
    bool running = false;
    bool paused = false;
    bool stopped = false;
};

namespace {

Routine Wrapper(std::shared_ptr<QZBaseTaskState> task) {
    // Leaves time to add listeners to Finished after an automatic start.
    co_await NextFrame{};
    while (task->running) {
        if (task->paused) {
            // Waiting by single frames lets Stop end a paused task too.
            co_await NextFrame{};
            continue;
        }
        bool goesOn = false;
        Guard(task->owner, [&] { goesOn = task->routine && task->routine.Step(); });
        if (!goesOn) break;
        const Wait wait = task->routine.CurrentWait();
        co_await wait;
    }
    task->running = false;
    task->Finished.Raise(task->stopped);
}

} // namespace

QZBaseTask::QZBaseTask(Keeper owner, Routine routine, bool autoStart)
    : task(std::make_shared<QZBaseTaskState>(owner, std::move(routine))) {
    if (autoStart) Start();
}

void QZBaseTask::Start() const {
    if (!task) return;
    task->running = true;
    task->stopped = false;
    // A Start that follows Stop while the wrapper still waits revokes the stop, and the same
    // routine goes on.
    if (!task->wrapper) task->wrapper = RunRoutine(task->owner, Wrapper(task));
}

Pending QZBaseTask::StartAndWait() const {
    Start();
    return task ? task->wrapper : Pending();
}

void QZBaseTask::Stop() const {
    if (!task) return;
    task->stopped = true;
    task->running = false;
}

void QZBaseTask::Pause() const {
    if (task) task->paused = true;
}

void QZBaseTask::Unpause() const {
    if (task) task->paused = false;
}

bool QZBaseTask::Running() const {
    return task && task->running && task->wrapper;
}

bool QZBaseTask::Paused() const {
    return task && task->paused;
}

Event<bool>& QZBaseTask::Finished() const {
    if (!task) Fail("an empty task never finishes");
    return task->Finished;
}
