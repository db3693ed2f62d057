#pragma once

#include "engine/device/DeviceHost.h"

#include <functional>
#include <vector>

/// A Linux desktop: addresses open in the user's browser, and a sibling is another process of this program.
class DesktopHost : public DeviceHost {
public:
    /// The clipboard belongs to the window system.
    struct ClipboardAccess {
        std::function<std::string()> read;
        std::function<void(const std::string&)> write;
    };

    /// `siblingCommand` is this program with the options that all apps of the family share.
    DesktopHost(std::vector<std::string> siblingCommand, ClipboardAccess clipboardAccess);

    bool OpenAddress(const std::string& address) override;
    bool StartSibling(const SiblingLaunch& launch) override;
    std::string Clipboard() override { return clipboardAccess.read(); }
    void SetClipboard(const std::string& text) override { clipboardAccess.write(text); }

private:
    std::vector<std::string> siblingCommand;
    ClipboardAccess clipboardAccess;
};
