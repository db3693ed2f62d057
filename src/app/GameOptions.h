#pragma once

#include "engine/Engine.h"
#include "platform/PlatformServices.h"

#include <optional>

/// What the command line asks for.
struct GameOptions {
    enum class Program { Game, Driver };

    /// None when only the help was asked for, and printed. Throws for a bad option.
    static std::optional<GameOptions> Parse(int argc, char** argv, Program program);

    /// Makes the data directory and reads the --config file; throws when either fails.
    RunOptions ToRunOptions() const;
    PlatformOptions ToPlatformOptions() const;

    /// Empty: that of `location`, else the street.
    std::string area;
    std::string location;
    std::string dataDirectory;
    int width = 1280;
    int height = 720;
    bool isFullScreen = false;
    std::string deviceFile;
    std::string configFile;
    std::uint64_t seed = 0;
    /// For tests: laid over the --config file.
    Data settings;
};

/// Runs a program's main. What it throws becomes one line on standard error, and exit status 2.
int RunProgram(std::string_view name, const std::function<int()>& main);
