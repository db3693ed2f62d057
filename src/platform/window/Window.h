#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>

class Engine;
class SdlPainter;
union SDL_Event;
struct SDL_Window;

/// The game's window: it shows the running engine's frames and feeds it the player's touches and keys.
class Window {
public:
    struct Options {
        std::string title = "Oddmere";
        int width = 1280;
        int height = 720;
        bool isFullScreen = false;
        /// The class of the window, by which a desktop finds the app's entry and icon: that entry's StartupWMClass.
        std::string windowClass = "oddmere";
    };

    /// Opens the window and gives the engine its screen and painter, so make it before the first scene is loaded.
    /// Throws when there is no display.
    Window(Engine& engine, const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Runs frames in real time until the window is closed, SIGINT or SIGTERM arrives, or the game asks to quit.
    /// While the window is unfocused or minimised the game is paused and no frames run.
    void Run();

private:
    bool IsIdle() const { return !hasFocus || isMinimised; }
    void RunSteps(int count);
    void Idle();
    void Draw();
    void ReadSize();
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    void ToggleFullScreen();

    Engine& engine;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<SdlPainter> painter;
    bool hasFocus = true;
    bool isMinimised = false;
    bool needsRepaint = false;
};
