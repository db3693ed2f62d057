#pragma once

#include <string>

/// What the command line says about this app and the device under it.
struct PlatformOptions {
    /// "street", "mall", "holiday" or "pets".
    std::string area = "street";
    /// Both may be empty.
    std::string deviceFile;
    std::string configFile;
};

// Call one of these right after making the engine, before its first scene. Both throw for a bad device file.

/// For a player at a window: sound, the network, video, the browser and siblings.
void InstallDesktopServices(const PlatformOptions& options);
/// For the driver: the network and video are real; there is no sound, addresses and siblings are only recorded,
/// and without a device file the game is in English whatever the environment says.
void InstallSimulatedServices(const PlatformOptions& options);
