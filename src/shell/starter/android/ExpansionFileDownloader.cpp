/*
 * Works out where the expansion file belongs and talks to the downloader plug-in. The key data is
 * kept for the run and shared by the functions here that need it, so SetKeyData has to come before
 * Initialize, which passes the store key on, and before the path functions, which build their
 * names from the package and version. The folder from GetExpansionFilePath is the input of
 * GetMainOBBPath.
 */
#include "shell/starter/android/ExpansionFileDownloader.h"

#include "common/helpers/QZLogger.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Files.h"
#include "shell/framework/QZBase.h"

namespace {

constexpr Plugin downloader(ExpansionFileDownloader::PluginName);
constexpr Plugin environment("android.os.Environment");
/// No secret: it only has to stay the same from run to run.
constexpr std::string_view Salt = "oddmere.expansion.01";
constexpr int NoAnimationFlag = 0x10000;
constexpr std::string_view GameActivity = "com.kestova.oddmere.GameActivity";

PerRun<ExpansionKeyData> keyData;

void PopulateOBBData() {
    // Any version but 0 keeps the configured name and version. For 0, a package version code of
    // "42" gives 42, and one that is not a number leaves 0.
    if (keyData->bundleVersionNumber != 0) return;
    const BuildInformationData package = QZBase::Instance()->RuntimeCoreData().buildInformationData;
    keyData->packageName = package.bundleIdentifier;
    keyData->bundleVersionNumber = ParseInt(package.bundleVersionCode).value_or(0);
}

} // namespace

void ExpansionKeyData::Describe(Type<ExpansionKeyData>& type) {
    type.Optional("storeKey", &ExpansionKeyData::storeKey)
        .Optional("packageName", &ExpansionKeyData::packageName)
        .Optional("bundleVersionNumber", &ExpansionKeyData::bundleVersionNumber);
}

ExpansionKeyData ExpansionKeyData::Load() {
    return DecodeStrictly<ExpansionKeyData>(Settings::Get("ExpansionKeyData"));
}

void ExpansionFileDownloader::SetKeyData(ExpansionKeyData key) {
    *keyData = std::move(key);
    // Has to follow the assignment, because it looks at the version in the new data.
    PopulateOBBData();
}

void ExpansionFileDownloader::Initialize() {
    if (!Device::IsAndroid()) return;
    QZLogger::Log("OBB", "The expansion file downloader is initialized");
    downloader.Call("setKey", {keyData->storeKey});
    downloader.Call("setSalt", {std::string(Salt)});
}

std::optional<std::string> ExpansionFileDownloader::GetExpansionFilePath() {
    // The fallback is "mounted", so a call that yields no text does not count as missing storage.
    if (environment.Call("getExternalStorageState").TextOr("mounted") != "mounted") return std::nullopt;
    const std::string storage = environment.Call("getExternalStorageDirectory").TextOr(Engine::Options().dataDirectory);
    return fmt::format("{}/Android/obb/{}", storage, keyData->packageName);
}

std::optional<std::string>
ExpansionFileDownloader::GetMainOBBPath(const std::optional<std::string>& expansionFilePath) {
    if (!expansionFilePath) return std::nullopt;
    // Version 7 of com.example.game gives main.7.com.example.game.obb inside the folder. A wrong
    // version or name therefore makes an existing file look absent.
    const std::string file =
        fmt::format("{}/main.{}.{}.obb", *expansionFilePath, keyData->bundleVersionNumber, keyData->packageName);
    Log::Info(">>>>>>>>> GetMainOBBPath: {}", file);
    return Files::Exists(file) ? std::optional(file) : std::nullopt;
}

void ExpansionFileDownloader::FetchOBB() {
    QZLogger::Log("Starting the Android native plugin for OBB download");
    // A downloader that fails to start is only logged; the caller goes on as after a successful
    // start.
    try {
        downloader.Call("startActivity", {std::to_string(NoAnimationFlag), std::string(GameActivity)});
    } catch (const Failure& failure) {
        Log::Error("Exception occurred while attempting to start DownloaderActivity - is the AndroidManifest.xml "
                   "incorrect?\n{}",
                   failure.what());
    }
}
