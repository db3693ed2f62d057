#include "platform/device/DesktopHost.h"

#include "platform/system/Process.h"
#include "platform/window/SdlClipboard.h"

namespace {

/// Long enough to see a program refuse its arguments. The game stands still meanwhile, but is about to lose the focus.
constexpr std::chrono::milliseconds WatchTime{300};

} // namespace

DesktopHost::DesktopHost(std::vector<std::string> siblingCommand) : siblingCommand(std::move(siblingCommand)) {}

bool DesktopHost::OpenAddress(const std::string& address) {
    return StartDetached({"xdg-open", address}, WatchTime);
}

bool DesktopHost::StartSibling(const SiblingLaunch& launch) {
    std::vector<std::string> command = siblingCommand;
    command.push_back("--area=" + launch.area);
    if (!launch.location.empty()) command.push_back("--location=" + launch.location);
    return StartDetached(command, WatchTime);
}

std::string DesktopHost::Clipboard() {
    return SdlClipboard::Read();
}

void DesktopHost::SetClipboard(const std::string& text) {
    SdlClipboard::Write(text);
}
