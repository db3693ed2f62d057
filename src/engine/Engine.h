#pragma once

#include "engine/base/Event.h"
#include "engine/data/Data.h"

/// What a run is given from outside.
struct RunOptions {
    std::uint64_t seed = 0;
    double unixSeconds = 1'780'000'000;
    int utcOffsetSeconds = 0;
    std::string dataDirectory;
    /// Laid over the packaged settings.
    Data settings;
};

/// Where in a frame an engine service takes its step. Hooks and routines run between these.
enum class FramePhase {
    Services,  ///< first of all: replies from workers, the network and the device
    Interface, ///< the frame's touches are known: UI pointer events
    Physics,   ///< after the components' physics steps
    Animation, ///< after the tweens: clips, particles, sound
    Layout,    ///< after the late hooks, before drawing
};

/// One run of the game. There is one at a time; when it ends, every object and PerRun goes with it.
class Engine {
public:
    /// Throws when the settings are bad.
    explicit Engine(RunOptions options = {});
    Engine(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static const RunOptions& Options() { return Current().options; }

    /// Loads the first scene and runs the start hooks.
    void Start(std::string_view firstScene);
    /// One frame of 1/60 s. `draw` is called where the frame is ready to be shown.
    void Step(const std::function<void()>& draw = {});

    /// Losing focus ends all touches.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool HasFocus() const { return hasFocus; }
    bool IsPaused() const { return isPaused; }

    /// Asks whoever runs the frames to stop and call Quit.
    static void RequestQuit() { Current().isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }
    /// Tells the game that it is about to end; once.
    void Quit();
    /// True from Quit on, and while everything is being destroyed.
    static bool IsQuitting() { return Current().isQuitting; }

    // Raised after the components have been told.
    Event<bool> OnFocusChanged;
    Event<bool> OnPauseChanged;
    Event<> OnQuit;

private:
    RunOptions options;
    bool hasFocus = true;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool isQuitting = false;
};

/// Define one at file scope to have a function called in every frame.
struct FrameStep {
    FrameStep(FramePhase phase, void (*step)());
};

/// Define one at file scope to have a function called once in a run, after the first scene's objects exist.
struct StartHook {
    explicit StartHook(void (*hook)());
};
