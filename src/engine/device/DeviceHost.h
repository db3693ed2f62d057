#pragma once

#include <filesystem>
#include <string>

/// Another app of the family, and where it should start.
struct SiblingLaunch {
    /// As on the command line: "street", "mall", "holiday" or "pets".
    std::string area{};
    /// Empty: at its title screen.
    std::string location{};

    bool operator==(const SiblingLaunch&) const = default;
};

/// What the device does outside the game's window. This base stands for a device on which everything
/// succeeds and nothing happens, as under the driver and in tests.
class DeviceHost {
public:
    virtual ~DeviceHost() = default;

    /// The address has been checked.
    virtual bool OpenAddress(const std::string& /*address*/) { return true; }
    virtual bool StartSibling(const SiblingLaunch& /*launch*/) { return true; }
    /// The user's own folder of pictures. Empty: one in the data directory.
    virtual std::filesystem::path PicturesFolder() { return {}; }

    virtual std::string Clipboard() { return clipboard; }
    virtual void SetClipboard(const std::string& text) { clipboard = text; }

private:
    std::string clipboard;
};
