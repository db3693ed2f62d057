/*
 * Opens the example menu scene in an engine and window set up from the game's own command line,
 * and quits the engine once the window's run is over.
 */
#include "app/GameOptions.h"
#include "platform/window/Window.h"
#include "samples/ExampleLoader.h"

int main(int argc, char** argv) {
    return RunProgram("oddmere-samples", [&] {
        auto options = GameOptions::Parse(argc, argv, GameOptions::Program::Game);
        // Empty options end the program as a success, before any engine exists.
        if (!options) return 0;
        // Apart from the game's own preferences.
        options->dataDirectory += "/samples";
        Log::PrintFrom(LogLevel::Info);
        Engine engine(options->ToRunOptions());
        InstallDesktopServices(options->ToPlatformOptions());
        Window window(engine, {"Oddmere samples", options->width, options->height, options->isFullScreen});
        engine.Start(ExampleLoader::MenuScene);
        window.Run();
        engine.Quit();
        return 0;
    });
}
