/*
 * Holds routines and delayed calls as jobs in one list. A job records what it waits for and since
 * which frame; RunDue and RunEndOfFrame walk the list and run those whose wait is over, and each
 * run either sets the next wait or ends the job. Ended jobs are only marked, and stay in the list
 * until the sweep at the end of the frame, so jobs may start or cancel others while the list is
 * being walked.
 */
#include "engine/timing/Scheduler.h"

#include "engine/base/PerRun.h"
#include "engine/timing/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double DueToleranceSeconds = 1e-5;

struct Job : Tracked {
    explicit Job(Keeper owner) : owner(owner) {}

    bool IsLive() const { return GetLife().IsAlive() && owner.IsAlive(); }
    /// The job itself stays until the sweep, since it may be the one running.
    void End() { Expire(); }

    void WaitFor(Wait next) {
        wait = next;
        frame = Time::Frame();
        // Half a second from game time 10 is due at 10.49999.
        due = (wait.kind == Wait::Kind::RealTime ? Time::PreciseRealNow() : Time::PreciseNow()) + wait.seconds -
              DueToleranceSeconds;
    }

    bool IsDue() const {
        // A wait never ends in the frame it began in, however short it is.
        if (frame == Time::Frame()) return false;
        switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        // RunEndOfFrame picks these by kind, without asking IsDue, so they can still run in the
        // frame they began in.
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::GameTime: return Time::PreciseNow() >= due;
        case Wait::Kind::RealTime: return Time::PreciseRealNow() >= due;
        case Wait::Kind::Expiry: return !wait.until.IsAlive();
        }
        return false;
    }

    void Run() {
        if (!isRoutine) {
            // The state is settled before the call, so a repeating call can cancel itself without
            // being set waiting again. The next interval counts from now, not from the moment it
            // was due.
            repeatSeconds ? WaitFor(Seconds{*repeatSeconds}) : End();
            return call();
        }
        bool goesOn = false;
        // A step that fails leaves `goesOn` false, which ends the job.
        Guard(owner, [&] { goesOn = routine.Step(); });
        // A routine that cancelled itself during the step may still get a wait here, but its life
        // has expired, so it does not run again.
        goesOn ? WaitFor(routine.CurrentWait()) : End();
    }

    Keeper owner;
    bool isRoutine = false;
    Routine routine;
    Callback<> call;
    std::string name;
    std::optional<float> repeatSeconds;
    Wait wait;
    double due = 0;
    std::int64_t frame = 0;
};

// Each job has its own allocation, so a reference to the running one holds when new jobs make the
// vector grow.
PerRun<std::vector<std::unique_ptr<Job>>> jobs;

Job& NewJob(Keeper owner) {
    return *jobs->emplace_back(std::make_unique<Job>(owner));
}

template <class Test> void RunThose(Test isDue) {
    // The count is taken once, so jobs added during the walk wait for a later one. Indexes stay
    // right because the vector may move but nothing is removed before the sweep.
    for (size_t i = 0, count = jobs->size(); i < count; ++i) {
        Job& job = *(*jobs)[i];
        if (job.IsLive() && isDue(job)) job.Run();
    }
}

void Sweep() {
    // Dropping a routine runs the destructors of its locals, which may schedule more.
    std::vector<std::unique_ptr<Job>> ended;
    for (auto& job : *jobs)
        if (!job->IsLive()) ended.push_back(std::move(job));
    // The list is whole again before `ended` goes out of scope and the destructors run; jobs they
    // add then cannot disturb a loop over it.
    std::erase(*jobs, nullptr);
}

} // namespace

Pending Scheduler::Start(Keeper owner, Routine routine) {
    if (!owner.IsAlive()) return {};
    Job& job = NewJob(owner);
    job.isRoutine = true;
    job.routine = std::move(routine);
    // If the routine ends within this first step, the returned Pending is no longer pending.
    job.Run();
    return Pending(job.GetLife());
}

Pending Scheduler::Call(Wait wait, Callback<> call, std::string_view name, std::optional<float> repeatSeconds) {
    Job& job = NewJob(call.GetKeeper());
    job.call = std::move(call);
    job.name = name;
    job.repeatSeconds = repeatSeconds;
    job.WaitFor(wait);
    return Pending(job.GetLife());
}

bool Scheduler::IsPending(Life job) {
    // The job can outlast its owner until the sweep, so its own life is not enough.
    return job.IsAlive() && static_cast<Job*>(job.Target())->IsLive();
}

void Scheduler::Cancel(Life job) {
    if (job.IsAlive()) static_cast<Job*>(job.Target())->End();
}

void Scheduler::StopRoutines(const Keeper& owner) {
    for (const auto& job : *jobs)
        if (job->isRoutine && job->owner == owner) job->End();
}

void Scheduler::CancelCalls(const Keeper& owner, std::optional<std::string_view> name) {
    for (const auto& job : *jobs)
        if (!job->isRoutine && job->owner == owner && (!name || job->name == *name)) job->End();
}

bool Scheduler::HasCall(const Keeper& owner, std::string_view name) {
    return std::ranges::any_of(*jobs, [&](const auto& job) {
        // Ended jobs may still be in the list, hence the last test.
        return !job->isRoutine && job->owner == owner && job->name == name && job->IsLive();
    });
}

void Scheduler::RunDue() {
    RunThose([](const Job& job) { return job.IsDue(); });
}

void Scheduler::RunEndOfFrame() {
    RunThose([](const Job& job) { return job.wait.kind == Wait::Kind::EndOfFrame; });
    Sweep();
}
