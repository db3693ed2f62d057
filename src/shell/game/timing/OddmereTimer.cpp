/*
 * Counts timers down on one shared component and calls each callback once. The static functions
 * find their timer by id in its map, and ids that are no longer there are ignored.
 */
#include "shell/game/timing/OddmereTimer.h"

void OddmereTimer::Describe(Type<OddmereTimer>& type) {
    type.Base<Component>();
}

Ref<OddmereTimer> OddmereTimer::Instance() {
    return KeptSingleton<OddmereTimer>();
}

int OddmereTimer::StartTimer(float seconds, Callback<> callback, bool autoStart) {
    const int id = Instance()->nextId++;
    Instance()->timers[id] = {seconds, std::move(callback), autoStart};
    return id;
}

float OddmereTimer::StopTimer(int id) {
    // Takes the timer out and returns its remaining seconds, or 0 if it has fired or never
    // existed.
    const auto timer = Instance()->timers.extract(id);
    return timer ? timer.mapped().countdown : 0;
}

void OddmereTimer::PauseTimer(int id) {
    Instance()->SetRunning(id, false);
}

void OddmereTimer::ResumeTimer(int id) {
    Instance()->SetRunning(id, true);
}

void OddmereTimer::SetRunning(int id, bool isRunning) {
    if (timers.contains(id)) timers.at(id).isRunning = isRunning;
}

void OddmereTimer::OnFrame() {
    // A callback may start, stop or pause timers.
    for (const auto& [id, asItWas] : std::map(timers)) {
        // Looked up anew, since an earlier callback in this pass may have stopped or paused it.
        const auto timer = timers.find(id);
        if (timer == timers.end() || !timer->second.isRunning) continue;
        if (timer->second.countdown > 0) {
            timer->second.countdown -= Time::Delta();
        } else {
            // Removed before the callback runs, which is called from the copy and so stays valid.
            timers.erase(timer);
            asItWas.callback();
        }
    }
}

void OddmereTimer::OnAppPaused(bool paused) {
    // Takes the time away off the running timers: 50 seconds left and 30 away leave 20.
    if (!paused && holdOnTime)
        for (auto& [id, timer] : timers)
            if (timer.isRunning) timer.countdown -= Time::RealNow() - *holdOnTime;
    holdOnTime = paused ? std::optional(Time::RealNow()) : std::nullopt;
}
