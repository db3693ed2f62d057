#pragma once

#include "app/GameOptions.h"
#include "engine/base/Math.h"

/// The whole game with no window, no sound device and a simulated clock, for oddmere-drive and for tests.
/// Positions are window pixels from the top left.
class Driver {
public:
    /// `beforeLaunch` runs when the engine exists and the first scene does not. Throws for bad options.
    explicit Driver(const GameOptions& options, const std::function<void()>& beforeLaunch = {});
    /// Leaves the normal way, with its save.
    ~Driver();

    /// Carries out one line of the command language and gives its answer.
    Data Execute(std::string_view line);

    /// Stops early when the game quits.
    void Wait(double seconds);
    // Each of these then runs one frame.
    void Down(int finger, Vec2 at);
    void Move(int finger, Vec2 at);
    void Up(int finger);
    void PressEscape();
    void SetFocus(bool focused);

    /// Throws when the file cannot be written.
    void Shot(const std::string& pngFile);
    Data Look();
    void Quit() { engine.Quit(); }
    bool HasQuit() const { return Engine::IsQuitting(); }

private:
    void Step();

    Engine engine;
};
