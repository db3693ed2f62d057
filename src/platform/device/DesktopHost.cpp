/*
 * Carries out the game's requests to the desktop: opening addresses, starting sibling apps, using
 * the clipboard and finding the pictures folder. Addresses and siblings run as detached processes
 * that are watched for a moment, so the answer can tell of an early failure.
 */
#include "platform/device/DesktopHost.h"

#include "platform/system/Process.h"
#include "platform/window/SdlClipboard.h"

#include "engine/base/Strings.h"
#include "engine/services/Files.h"

#include <cstdlib>

namespace {

/// Long enough to see a program refuse its arguments. The game stands still meanwhile, but is about to lose the focus.
constexpr std::chrono::milliseconds WatchTime{300};

} // namespace

DesktopHost::DesktopHost(std::vector<std::string> siblingCommand) : siblingCommand(std::move(siblingCommand)) {}

bool DesktopHost::OpenAddress(const std::string& address) {
    return StartDetached({"xdg-open", address}, WatchTime);
}

bool DesktopHost::StartSibling(const SiblingLaunch& launch) {
    // Works on a copy, so the options of one launch do not pile up in the next.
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

std::filesystem::path DesktopHost::PicturesFolder() {
    const char* homeVariable = std::getenv("HOME");
    // An empty variable counts as unset. Without a home there is no folder to name, and the path
    // returned is empty.
    if (!homeVariable || !*homeVariable) return {};
    const std::filesystem::path home = homeVariable;
    const char* configVariable = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path config = configVariable && *configVariable ? configVariable : home / ".config";
    // A file that cannot be read counts as empty text, which names no folder and leads to the
    // default below.
    const std::filesystem::path named = ReadPicturesFolder(Files::Read(config / "user-dirs.dirs").value_or(""), home);
    return named.empty() ? home / "Pictures" : named;
}

// The first usable entry wins. With the home /home/me, the line XDG_PICTURES_DIR="$HOME/Photos"
// loses its quotes, then its first five characters, and gives /home/me/Photos. A relative value is
// passed over and the search goes on.
std::filesystem::path DesktopHost::ReadPicturesFolder(std::string_view userDirs, const std::filesystem::path& home) {
    for (const std::string& line : Split(userDirs, '\n')) {
        const std::string_view entry = Trim(line);
        constexpr std::string_view Key = "XDG_PICTURES_DIR=";
        if (!entry.starts_with(Key)) continue;
        std::string value(entry.substr(Key.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME")) return home.string() + value.substr(5);
        // The file holds only paths under $HOME or absolute ones.
        if (value.starts_with('/')) return value;
    }
    return {};
}
