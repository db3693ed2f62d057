/*
 * Turns a command line into options, and options into what the engine and the platform services
 * take. Parse checks the text and fills in defaults; ToRunOptions does the work on disk, loading
 * settings, making the data folder and proving that it can be written. Failures are thrown, and
 * RunProgram turns them into a message and an exit status.
 */
#include "app/GameOptions.h"

#include "engine/base/Strings.h"
#include "engine/data/Yaml.h"
#include "engine/services/Files.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

std::string DefaultDataDirectory() {
    // A relative or empty XDG_DATA_HOME is passed over, as the XDG specification asks, and HOME is
    // tried next: /home/player gives /home/player/.local/share/oddmere.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/oddmere";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/oddmere";
    Fail("there is no home folder to save in: give --data-dir");
}

std::pair<int, int> ParseWindowSize(const std::string& text) {
    constexpr int Smallest = 64, Largest = 8192;
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the lower limit. Without an x, front and back
    // are the same word, so "800" reads as 800 by 800 and is turned down by the count of sides
    // alone.
    const int width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < Smallest || std::max(width, height) > Largest)
        Fail("--window: '{}' is no size such as 1280x720, with sides from {} to {}", text, Smallest, Largest);
    return {width, height};
}

/// Why nothing can be written in the folder, or nothing.
std::string CannotWriteIn(const std::filesystem::path& folder) {
    // Tries a real write and removes the file again, so that a failure of either step gives the
    // reason.
    const std::filesystem::path probe = folder / ".written";
    if (const FileResult written = Files::WriteAtomically(probe, "", Durability::BetweenProcesses); !written)
        return written.error;
    return Files::Remove(probe).error;
}

} // namespace

std::optional<GameOptions> GameOptions::Parse(int argc, char** argv, Program program) {
    GameOptions options;
    std::string window = "1280x720";
    CLI::App app(program == Program::Game ? "Oddmere, a pretend-play game for young children"
                                          : "Oddmere without a window, driven by commands on standard input");
    app.add_option("--area", options.area, "Which app of the family to be")
        ->check(CLI::IsMember({"street", "mall", "holiday", "pets"}));
    app.add_option("--location", options.location, "Go straight to a location, such as House1")->type_name("NAME");
    app.add_option("--data-dir", options.dataDirectory, "Where to save ($XDG_DATA_HOME/oddmere)")->type_name("DIR");
    app.add_option("--window", window, "The window's size")->type_name("WxH");
    app.add_flag("--fullscreen", options.isFullScreen, "Fill the screen");
    app.add_option("--device", options.deviceFile, "A device profile to pretend to run on")->type_name("FILE");
    app.add_option("--config", options.configFile, "Settings to lay over the packaged ones")->type_name("FILE");
    // Registered for the driver alone, so the game rejects --seed as an unknown option.
    if (program == Program::Driver) app.add_option("--seed", options.seed, "The seed of the random numbers");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        app.exit(help);
        return std::nullopt;
    }
    // Without this check, an empty name would look like an option not given and quietly become the
    // default folder.
    if (app.count("--data-dir") > 0 && options.dataDirectory.empty()) Fail("--data-dir: an empty name is no folder");
    std::tie(options.width, options.height) = ParseWindowSize(window);
    if (options.dataDirectory.empty()) options.dataDirectory = DefaultDataDirectory();
    return options;
}

RunOptions GameOptions::ToRunOptions() const {
    RunOptions run;
    run.seed = seed;
    // Made absolute so that a later change of the working directory does not move the saves.
    run.dataDirectory = std::filesystem::absolute(dataDirectory);
    if (!configFile.empty()) run.settings = Yaml::Load(configFile);
    // Laid on after the file's settings, so these win where both set a value.
    if (!settings.IsNull()) run.settings.Overlay(settings);

    std::error_code error;
    // A folder that exists already is no error. The form with an error code does not throw for a
    // file system failure, so the message below can name the option's own text.
    std::filesystem::create_directories(run.dataDirectory, error);
    if (error) Fail("{}: cannot be the data directory: {}", dataDirectory, error.message());
    // A folder that cannot be written would lose all that is played, without a word to the child.
    const std::filesystem::path data = run.dataDirectory;
    // Both folders are tried, since one may be writable when the other is not.
    for (const std::filesystem::path& folder : {data, data / "shared"})
        if (const std::string problem = CannotWriteIn(folder); !problem.empty())
            Fail("{}: cannot be the data directory: {}", dataDirectory, problem);
    return run;
}

PlatformOptions GameOptions::ToPlatformOptions() const {
    // The street is the fallback for an area still empty here. After ResolveDestination, that
    // means no location was given either.
    return {area.empty() ? "street" : area, deviceFile, configFile};
}

int RunProgram(std::string_view name, const std::function<int()>& main) {
#ifdef __GLIBC__
    // Pictures and their textures come and go in blocks of a megabyte, and the small things' and the edge tiles' in
    // blocks of tens to hundreds of kilobytes. Given straight back to the system when freed, they leave no holes in
    // the heap that would keep the process large after a switch of location.
    constexpr int LeastBlockOfItsOwn = 64 * 1024;
    // Setting the threshold also switches off glibc's habit of raising it when large mapped blocks
    // are freed. It is done before main runs, so it holds for what main allocates.
    mallopt(M_MMAP_THRESHOLD, LeastBlockOfItsOwn);
#endif
    try {
        return main();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", name, failure.what());
        return 2;
    }
}
