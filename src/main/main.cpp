/*
 * Starts the game at a desktop window: it parses the options, makes the engine, installs the
 * services, opens the window and runs it until it ends.
 */
#include "app/Launch.h"
#include "platform/window/Window.h"

#include <chrono>
#include <ctime>
#include <random>

namespace {

RunOptions WithRealClockAndChance(RunOptions run) {
    // The offset is that of this moment, summer time included: two hours east of UTC gives 7200.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    run.unixSeconds = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    run.utcOffsetSeconds = int(local.tm_gmtoff);
    run.seed = std::random_device()();
    return run;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("oddmere", [&] {
        const auto given = GameOptions::Parse(argc, argv, GameOptions::Program::Game);
        if (!given) return 0;
        // The engine is declared before the window that refers to it, so it is also destroyed
        // after it.
        Engine engine(WithRealClockAndChance(given->ToRunOptions()));
        const GameOptions options = ResolveDestination(*given);
        const PlatformOptions platform = options.ToPlatformOptions();
        InstallDesktopServices(platform);
        Window window(engine,
                      {"Oddmere", options.width, options.height, options.isFullScreen, "oddmere-" + platform.area});
        Launch(engine, options);
        window.Run();
        engine.Quit();
        return 0;
    });
}
