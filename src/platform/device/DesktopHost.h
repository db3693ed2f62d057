#pragma once

#include "engine/device/DeviceHost.h"

#include <vector>

/// A Linux desktop: addresses open in the user's browser, and a sibling is another process of this program.
class DesktopHost : public DeviceHost {
public:
    /// `siblingCommand` is this program with the options that all apps of the family share.
    explicit DesktopHost(std::vector<std::string> siblingCommand);

    bool OpenAddress(const std::string& address) override;
    bool StartSibling(const SiblingLaunch& launch) override;
    /// XDG_PICTURES_DIR of the user's folders, else ~/Pictures.
    std::filesystem::path PicturesFolder() override;
    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;

    /// From the text of user-dirs.dirs, with that home. Empty when it names none.
    static std::filesystem::path ReadPicturesFolder(std::string_view userDirs, const std::filesystem::path& home);

private:
    std::vector<std::string> siblingCommand;
};
