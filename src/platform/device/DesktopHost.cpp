#include "platform/device/DesktopHost.h"

#include "platform/system/Process.h"

namespace {

/// Long enough to see a program refuse its arguments. The game stands still meanwhile, but is about to lose the focus.
constexpr std::chrono::milliseconds WatchTime{300};

} // namespace

DesktopHost::DesktopHost(std::vector<std::string> siblingCommand, ClipboardAccess clipboardAccess)
    : siblingCommand(std::move(siblingCommand)), clipboardAccess(std::move(clipboardAccess)) {}

bool DesktopHost::OpenAddress(const std::string& address) {
    return StartDetached({"xdg-open", address}, WatchTime);
}

bool DesktopHost::StartSibling(const SiblingLaunch& launch) {
    std::vector<std::string> command = siblingCommand;
    command.push_back("--area=" + launch.area);
    if (!launch.location.empty()) command.push_back("--location=" + launch.location);
    return StartDetached(command, WatchTime);
}
