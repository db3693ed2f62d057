/*
 * Carries one run from construction to destruction: the constructor resets per-run state and
 * applies the options, Start loads the first scene, and Step takes every service and component
 * through a frame in fixed order. Services join in through lists that are filled by objects at
 * file scope.
 */
#include "engine/Engine.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/data/Settings.h"
#include "engine/data/TypeInfo.h"
#include "engine/input/Input.h"
#include "engine/objects/Scenes.h"
#include "engine/objects/World.h"
#include "engine/timing/Scheduler.h"
#include "engine/timing/Time.h"
#include "engine/tweens/Tweens.h"

namespace {

Engine* current = nullptr;

// A local static exists from its first use, so file-scope objects can register whatever order
// their files are initialized in.
auto& FrameSteps() {
    static std::vector<std::pair<FramePhase, void (*)()>> steps;
    return steps;
}

auto& StartHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

// Steps of one phase run in order of registration, which isn't fixed between files, so they must
// not depend on each other.
void Run(FramePhase phase) {
    for (const auto& [stepPhase, step] : FrameSteps())
        if (stepPhase == phase) Guard(nullptr, step);
}

} // namespace

FrameStep::FrameStep(FramePhase phase, void (*step)()) {
    FrameSteps().emplace_back(phase, step);
}

StartHook::StartHook(void (*hook)()) {
    StartHooks().push_back(hook);
}

Engine::Engine(RunOptions runOptions) : options(std::move(runOptions)) {
    if (current) Fail("an engine is running already");
    // A class that declares its record wrongly stops every start, not the load of the first record.
    TypeInfo::AllDeclaredRecords();
    detail::EndRun();
    Settings::Overlay(options.settings);
    Random::Seed(options.seed);
    Time::SetCalendar(options.unixSeconds, options.utcOffsetSeconds);
    // Set last, so a constructor that throws leaves no current engine behind.
    current = this;
}

Engine::~Engine() {
    isQuitting = true;
    // `current` stays set until the end, so objects being destroyed can still ask IsQuitting, and
    // their log messages are delivered before the run's state goes.
    Scenes::DestroyEverything();
    Log::Deliver();
    detail::EndRun();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) Fail("no engine is running");
    return *current;
}

void Engine::Start(std::string_view firstScene) {
    Scenes::LoadNow(firstScene);
    for (const auto hook : StartHooks()) Guard(nullptr, hook);
}

void Engine::Step(const std::function<void()>& draw) {
    World& world = World::Get();
    Time::BeginFrame();
    Log::Deliver();
    Run(FramePhase::Services);
    Input::BeginFrame();
    Run(FramePhase::Interface);
    world.RunFirstFrames();
    world.RunPhysicsSteps();
    Run(FramePhase::Physics);
    world.RunFrames();
    Scheduler::RunDue();
    Tweens::Advance();
    Run(FramePhase::Animation);
    world.RunLateFrames();
    Run(FramePhase::Layout);
    if (draw) Guard(nullptr, draw);
    Scheduler::RunEndOfFrame();
    // Doomed objects and queued scene loads wait until after drawing, so the frame is shown with
    // the objects it ran with.
    world.DestroyDoomed();
    Scenes::RunQueuedLoads();
}

void Engine::SetFocus(bool focused) {
    // The old value comes back from the exchange, so repeating a state tells nobody twice.
    if (std::exchange(hasFocus, focused) == focused) return;
    if (!focused) Input::CancelAllTouches();
    World::Get().Notify([&](Component& component) { component.OnAppFocus(focused); });
    OnFocusChanged.Raise(focused);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    World::Get().Notify([&](Component& component) { component.OnAppPaused(paused); });
    OnPauseChanged.Raise(paused);
}

void Engine::Quit() {
    // The flag is set before anyone is told, so a handler that calls Quit again returns here.
    if (std::exchange(isQuitting, true)) return;
    World::Get().Notify([](Component& component) { component.OnAppQuit(); });
    OnQuit.Raise();
}
