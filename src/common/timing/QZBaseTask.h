#pragma once

#include "engine/Prelude.h"

struct QZBaseTaskState;

/// A routine that outlives scenes and can be paused and stopped from outside. Its first step comes a frame after its
/// start. This is a handle, which may be empty: dropping it leaves the task running, until its owner is gone.
class QZBaseTask {
public:
    QZBaseTask() = default;
    QZBaseTask(Keeper owner, Routine routine, bool autoStart = true);

    explicit operator bool() const { return task != nullptr; }

    void Start() const;
    /// Starts the task, for another routine to `co_await`.
    Pending StartAndWait() const;
    /// The routine takes no further step; Finished follows when its present wait is over.
    void Stop() const;
    void Pause() const;
    void Unpause() const;
    bool Running() const;
    bool Paused() const;

    /// With true when it was stopped.
    Event<bool>& Finished() const;

private:
    std::shared_ptr<QZBaseTaskState> task;
};
