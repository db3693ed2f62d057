#pragma once

#include "engine/device/DeviceHost.h"
#include "engine/device/DeviceProfile.h"

#include <memory>

/// The orientations to which the screen may turn by itself.
struct AutoRotation {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

/// What the game runs on, beyond its window. What only a phone has goes through `Plugin`.
namespace Device {

/// Before the first scene. Until then a run has an English desktop on which nothing opens.
void SetHost(std::unique_ptr<DeviceHost> host);
/// Before anything is stored: which app of the family this is, as on the command line. It names the app's folder.
void SetAppName(std::string name);
const std::string& AppName();
/// Tests may change it at any time.
DeviceProfile& Profile();

inline bool IsAndroid() {
    return Profile().platform == DevicePlatform::Android;
}
inline bool IsIOS() {
    return Profile().platform == DevicePlatform::IOS;
}
inline bool IsDesktop() {
    return Profile().platform == DevicePlatform::Linux;
}

// Each folder is made when it is asked for.
/// This app's own: <data directory>/<area>.
std::filesystem::path PersistentFolder();
/// The family's: <data directory>/shared.
std::filesystem::path SharedFolder();
/// This app's own, for what can be fetched again.
std::filesystem::path CacheFolder();
/// Where saved photos go: the user's pictures, or a folder in the data directory.
std::filesystem::path PicturesFolder();

/// Opens a web page or a store page outside the game. False for any other kind of address, and when nothing opened.
bool OpenAddress(std::string_view address);
/// Whether OpenAddress would try: a web or a store address.
bool MayOpenAddress(std::string_view address);
/// Starts this program as another app of the family, with the same data directory, settings and device.
bool StartSibling(const SiblingLaunch& launch);
/// What was opened and started in this run.
const std::vector<std::string>& OpenedAddresses();
const std::vector<SiblingLaunch>& StartedSiblings();

/// `isOfTheFamily` is the answer when the profile lists no apps.
bool IsAppInstalled(std::string_view packageId, bool isOfTheFamily = false);

bool HasPermission(const std::string& name);
/// False once the user has refused for good.
bool CanRequestPermission(const std::string& name);
/// Answers as the profile says the user would, and remembers it for this run.
bool RequestPermission(const std::string& name);

std::string Clipboard();
void SetClipboard(const std::string& text);

/// Always a fixed one. A window does not turn: this is what a phone would report.
ScreenOrientation Orientation();
/// Takes effect in the next frame. AutoRotation turns only when the present orientation is not allowed.
void SetOrientation(ScreenOrientation orientation);
AutoRotation& AllowedOrientations();

} // namespace Device
