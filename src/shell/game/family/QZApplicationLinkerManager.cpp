/*
 * Looks up, starts and hands over to the sibling apps, and finds the folders for the save they
 * share. Nearly every question goes to one of two plugins first; where the plugin gives no
 * scripted answer, the same question is settled through Device and AppFamily. Package ids tie it
 * together: GetAppURL builds them per store, and AreaOfApp turns one back into an area by
 * comparing. A portal is a note held for the run, which SetPortal or the first HasPortal call
 * fills and HasPortal then takes away.
 */
#include "shell/game/family/QZApplicationLinkerManager.h"

#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Files.h"
#include "engine/services/Preferences.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/OddmereGameName.h"

namespace {

constexpr Plugin AppLinker("com.kestova.applinker.AppLinker");
constexpr Plugin StorageHelper("com.kestova.applinker.StorageHelper");

constexpr std::string_view AndroidPrefix = "com.kestova.oddmere.";
constexpr std::string_view OppoSuffix = ".nearme.gamecenter";
constexpr int ScopedStorageApiLevel = 30;
constexpr const char* StoragePermission = "WRITE_EXTERNAL_STORAGE";

// Zeros mean that there is no portal, since HasPortal asks for a source above 0.
struct Portal {
    int sourceGameID = 0;
    int targetSceneID = 0;
};

constinit PerRun<Portal> portal;
// Set by the first HasPortal call. From then on the plugin is still asked, but its answers are
// dropped.
constinit PerRun<bool> wasPortalRead;

// Compares with the ids that GetAppURL builds for the current store, so store suffixes need no
// parsing here. Empty for an app outside the family.
std::optional<Games> AreaOfApp(std::string_view appUrl) {
    for (const Games area : AppFamily::Areas())
        if (EqualsIgnoringCase(appUrl, OddmereApplicationLinkerHelper::GetAppURL(area))) return area;
    return {};
}

bool IsInstalledHere(std::string_view appUrl) {
    const std::optional<Games> area = AreaOfApp(appUrl);
    if (!area) return Device::IsAppInstalled(appUrl);
    // The save drops the data of an app that is not installed, and the running one always is.
    if (*area == OddmereGameName::GameName()) return true;
    return AppFamily::IsInBuild(*area) && Device::IsAppInstalled(appUrl, true);
}

/// The child should have one window, so this app makes way for the other.
bool HandOverTo(std::string_view appUrl, int targetSceneId) {
    // An app outside the family is refused even if it is installed, because a sibling is started
    // by its area's name. For the running app the answer is true with nothing saved, started or
    // quit.
    const std::optional<Games> area = AreaOfApp(appUrl);
    if (!area || !IsInstalledHere(appUrl)) return false;
    if (*area == OddmereGameName::GameName()) return true;

    // The state must be on disk before the sibling starts, as both use the same save. The quit
    // comes last, so a failed start leaves this app running.
    LinkerGameGlobalManager::Instance()->TrySaveGameState();
    Preferences::Save();
    if (!Device::StartSibling(
            {AppFamily::AppName(*area), targetSceneId ? ItemTypeHelper::GetSceneName(targetSceneId) : ""}))
        return false;
    Engine::RequestQuit();
    return true;
}

bool HasScopedStorage() {
    return Device::IsAndroid() && Device::Profile().apiLevel >= ScopedStorageApiLevel;
}

std::string ScopedFolder() {
    return StorageHelper.Call("appGetExternalStoragePath").TextOr(Device::SharedFolder().string());
}

/// A device that has scoped storage keeps what it had before beside the shared folder.
std::string PublicFolder() {
    // Under scoped storage, a shared folder of /data/shared gives /data/external here. Without it,
    // the shared folder itself is the answer.
    const std::filesystem::path shared = Device::SharedFolder();
    return StorageHelper.Call("getExternalStoragePath")
        .TextOr((HasScopedStorage() ? shared.parent_path() / "external" : shared).string());
}

} // namespace

namespace QZApplicationLinkerManager {

void SetPortal(int sourceGameID, int targetSceneID) {
    *portal = {sourceGameID, targetSceneID};
}

// Takes the portal as well as reporting it. After SetPortal(2, 0), with no scripted answer, the
// first call gives 2 and true, and the next gives 0 and false.
bool HasPortal(int& sourceGameID, int& targetSceneID) {
    const PluginResult source = AppLinker.Call("getSourceGameID");
    const PluginResult target = AppLinker.Call("getTargetSceneID");
    AppLinker.Call("resetOpennedFromPortal");
    // A device profile's answers never change, so they stand only for the start of the run.
    if (!std::exchange(*wasPortalRead, true))
        SetPortal(source.IntOr(portal->sourceGameID), target.IntOr(portal->targetSceneID));
    sourceGameID = std::exchange(portal->sourceGameID, 0);
    targetSceneID = std::exchange(portal->targetSceneID, 0);
    return sourceGameID > 0;
}

bool HasApplicationInstalled(std::string_view appUrl) {
    // IsInstalledHere is an argument, so it runs even when the plugin has the answer.
    return AppLinker.Call("isAppInstalled", {ToLower(appUrl)}).BoolOr(IsInstalledHere(appUrl));
}

bool TryOpenApplication(std::string_view appUrl, int targetSceneId) {
    const PluginResult answer =
        AppLinker.Call("tryOpenApp", {ToLower(appUrl), std::to_string(LinkerGameGlobalManager::GameIndex()),
                                      std::to_string(targetSceneId)});
    // A scripted answer is final: if it holds no bool, the result is false, and HandOverTo is not
    // tried as well.
    return answer.isScripted ? answer.BoolOr(false) : HandOverTo(appUrl, targetSceneId);
}

void TryOpenAppstore(std::string_view appId) {
    // Any platform other than GOOGLE takes the Amazon route.
    const bool isGoogle = LinkerGameGlobalManager::TargetPlatform() == PlatformType::GOOGLE;
    if (AppLinker.Call(isGoogle ? "openGooglePlayStore" : "openAmazonStore", {std::string(appId)}).isScripted) return;
    const std::string_view page = isGoogle ? "market://details?id=" : "amzn://apps/android?p=";
    // A package id has no colon, so a colon marks a complete link, which is opened as it stands.
    Device::OpenAddress(ContainsText(appId, ":") ? std::string(appId) : fmt::format("{}{}", page, appId));
}

std::string GetSharedFolderPath(std::string_view) {
    return HasScopedStorage() ? ScopedFolder() : PublicFolder();
}

void AndroidMigrateSaveFile(std::string_view fileName) {
    if (!HasScopedStorage()) return;
    Log::Info("AndroidMigrateSaveFile, try to migrate {}", fileName);
    const auto destination = std::filesystem::path(ScopedFolder()) / fileName;
    // A file that is already there wins, so an old copy cannot overwrite newer progress. The
    // source stays in place after the copy.
    if (Files::Exists(destination)) return;
    const auto source = std::filesystem::path(PublicFolder()) / fileName;
    if (!Files::Exists(source)) return;

    Log::Info("AndroidMigrateSaveFile, migrate {}", fileName);
    if (const FileResult copied = Files::Copy(source, destination); !copied)
        Log::Error("AndroidMigrateSaveFile, failed to migrate {}! {}", fileName, copied.error);
}

bool GetExternalStoragePermission() {
    return StorageHelper.Call("isExternalStoragePermissionGranted").BoolOr(Device::HasPermission(StoragePermission));
}

void RequestExternalStoragePermission() {
    if (!StorageHelper.Call("requestExternalStoragePermission").isScripted)
        Device::RequestPermission(StoragePermission);
}

bool ShouldShowExternalStoragePermissionRationale() {
    Log::Info("<debug> _ShouldShowExternalStoragePermissionRationale ");
    // Without a scripted answer, this is true while the permission is missing but can still be
    // asked for.
    return StorageHelper.Call("shouldShowExternalStoragePermissionRationale")
        .BoolOr(!Device::HasPermission(StoragePermission) && Device::CanRequestPermission(StoragePermission));
}

} // namespace QZApplicationLinkerManager

namespace OddmereApplicationLinkerHelper {

// Only Pets departs from the lower-case area name. It ends in "pet.huawei" on Huawei,
// "pet.nearme.gamecenter" on Oppo and "pet" elsewhere, while Mall ends in "mall", or
// "mall.nearme.gamecenter" on Oppo.
std::string GetAppURL(Games game) {
    const std::optional<QZPlatform> store = QZBaseRuntimePlatformHelper::CurrentPlatform();
    const std::string name = game != Games::Pets           ? ToLower(EnumName(game))
                             : store == QZPlatform::Huawei ? "pet.huawei"
                                                           : "pet";
    return fmt::format("{}{}{}", AndroidPrefix, name, store == QZPlatform::Oppo ? OppoSuffix : "");
}

std::string GetAppURL(int sceneId) {
    return GetAppURL(ItemTypeHelper::GetGame(sceneId));
}

std::string GetAppURL(std::string_view game) {
    if (const std::optional<Games> area = ParseEnum<Games>(game)) return GetAppURL(*area);
    Log::Error("  GetAppURL game == '{}' is no area", game);
    return {};
}

} // namespace OddmereApplicationLinkerHelper
