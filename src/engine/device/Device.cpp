/*
 * Answers questions about the device from a profile and passes actions on to a host, both kept in
 * one state per run. Opened addresses and started siblings are recorded only after the host
 * reports success. Permissions are read from the profile and granted into it, so later questions
 * see the answer. A wished orientation is only stored at first; a step in each frame turns it into
 * the present one.
 */
#include "engine/device/Device.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/services/Url.h"

#include <algorithm>
#include <array>

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 7> StoreSchemes{"market",    "amzn",       "itms-apps", "itms-appss",
                                                       "appmarket", "oppomarket", "mimarket"};

struct State {
    std::string appName = "street";
    DeviceProfile profile;
    // There is a base host from the start, so calls made before SetHost need no null check.
    std::unique_ptr<DeviceHost> host = std::make_unique<DeviceHost>();
    std::vector<std::string> openedAddresses;
    std::vector<SiblingLaunch> startedSiblings;
    AutoRotation allowedOrientations;
    // Empty until SetOrientation is called. From then on the wish stays and is applied again in
    // every frame.
    std::optional<ScreenOrientation> wantedOrientation;
};

constinit PerRun<State> state;

fs::path DataDirectory() {
    const std::string& directory = Engine::Options().dataDirectory;
    // An empty path would make the folders relative to the working directory.
    if (directory.empty()) Fail("this run has no data directory");
    return directory;
}

/// When the folder cannot be made, whoever writes into it reports that.
fs::path Made(fs::path folder) {
    // Given an error code, create_directories reports a failure there instead of throwing.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

bool MayOpen(std::string_view address) {
    // The bytes are taken as unsigned because those of UTF-8 text above 127 can be negative as
    // plain char and would then count as control characters.
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' '; })) return false;
    const Url url = Url::Parse(address);
    return url.IsWeb() || std::ranges::count(StoreSchemes, url.scheme) > 0;
}

PermissionState StateOf(const std::string& permission) {
    const auto& permissions = state->profile.permissions;
    // Looks the name up without `[]`, which would add an entry to the profile for a mere question.
    return permissions.contains(permission) ? permissions.at(permission) : PermissionState::WillGrant;
}

// Keeps the present orientation when it is allowed or when nothing is; otherwise takes the first
// allowed one in the order below. Portrait under the default AutoRotation becomes LandscapeLeft.
ScreenOrientation NearestAllowed(ScreenOrientation present, const AutoRotation& allowed) {
    using enum ScreenOrientation;
    std::vector<ScreenOrientation> choices;
    if (allowed.landscapeLeft) choices.push_back(LandscapeLeft);
    if (allowed.landscapeRight) choices.push_back(LandscapeRight);
    if (allowed.portrait) choices.push_back(Portrait);
    if (allowed.portraitUpsideDown) choices.push_back(PortraitUpsideDown);
    return choices.empty() || std::ranges::count(choices, present) > 0 ? present : choices.front();
}

const FrameStep turnScreen(FramePhase::Services, [] {
    ScreenOrientation& present = state->profile.orientation;
    // Without a wish the present orientation counts as one, so a fixed one stays even where it is
    // not allowed. A fixed wish overwrites whatever was put into the profile's orientation since
    // the last frame.
    const ScreenOrientation wanted = state->wantedOrientation.value_or(present);
    present = IsFixed(wanted) ? wanted : NearestAllowed(present, state->allowedOrientations);
});

} // namespace

void Device::SetHost(std::unique_ptr<DeviceHost> host) {
    state->host = std::move(host);
}

void Device::SetAppName(std::string name) {
    state->appName = std::move(name);
}

const std::string& Device::AppName() {
    return state->appName;
}

DeviceProfile& Device::Profile() {
    return state->profile;
}

fs::path Device::PersistentFolder() {
    return Made(DataDirectory() / state->appName);
}

fs::path Device::SharedFolder() {
    return Made(DataDirectory() / "shared");
}

fs::path Device::CacheFolder() {
    return Made(PersistentFolder() / "cache");
}

fs::path Device::PicturesFolder() {
    const fs::path own = state->host->PicturesFolder();
    // The data directory is needed only when the host names no folder of its own.
    return Made(own.empty() ? DataDirectory() / "pictures" : own);
}

bool Device::OpenAddress(std::string_view address) {
    if (!MayOpen(address)) {
        Log::Warning("Not opening \"{}\": it is no web or store address.", address);
        return false;
    }
    if (!state->host->OpenAddress(std::string(address))) return false;
    state->openedAddresses.emplace_back(address);
    return true;
}

bool Device::StartSibling(const SiblingLaunch& launch) {
    if (!state->host->StartSibling(launch)) return false;
    state->startedSiblings.push_back(launch);
    return true;
}

bool Device::MayOpenAddress(std::string_view address) {
    return MayOpen(address);
}

const std::vector<std::string>& Device::OpenedAddresses() {
    return state->openedAddresses;
}

const std::vector<SiblingLaunch>& Device::StartedSiblings() {
    return state->startedSiblings;
}

bool Device::IsAppInstalled(std::string_view packageId, bool isOfTheFamily) {
    const auto& apps = state->profile.installedApps;
    // A list that is there but empty means that nothing is installed, whatever `isOfTheFamily`
    // says.
    if (!apps) return isOfTheFamily;
    return std::ranges::any_of(*apps, [&](const std::string& app) { return EqualsIgnoringCase(app, packageId); });
}

bool Device::HasPermission(const std::string& name) {
    return StateOf(name) == PermissionState::Granted;
}

bool Device::CanRequestPermission(const std::string& name) {
    return StateOf(name) != PermissionState::DeniedForGood;
}

bool Device::RequestPermission(const std::string& name) {
    // Only WillGrant changes. WillDeny stays, so asking again is refused again while
    // CanRequestPermission remains true.
    if (StateOf(name) == PermissionState::WillGrant) state->profile.permissions[name] = PermissionState::Granted;
    return HasPermission(name);
}

std::string Device::Clipboard() {
    return state->host->Clipboard();
}

void Device::SetClipboard(const std::string& text) {
    state->host->SetClipboard(text);
}

ScreenOrientation Device::Orientation() {
    return state->profile.orientation;
}

void Device::SetOrientation(ScreenOrientation orientation) {
    state->wantedOrientation = orientation;
}

AutoRotation& Device::AllowedOrientations() {
    return state->allowedOrientations;
}
