/*
 * Finds out which of the given apps are missing from the device. The manager picks one helper for
 * the platform and passes every query to it, logging the list before and after. The Android helper
 * asks about each app singly, while the others compare the IDs with one list of installed apps.
 */
#include "services/parents_center/cross_promotion/CP3PlatformHelperManager.h"

#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "services/parents_center/cross_promotion/CP3Logger.h"
#include "shell/ui/device/QZBaseAppGroupManager.h"

namespace {

constexpr const ModuleLog& logger = CP3Logger::PlatformHelperManager;

} // namespace

// The plug-in's answer wins, and the engine's own check stands in when it gives no bool. That
// check is an argument, so it runs for each app either way. An ID given twice and not installed is
// listed twice.
std::vector<std::string> CP3AndroidPlatformHelper::QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) {
    constexpr Plugin plugin(PluginName);
    std::vector<std::string> notInstalled;
    for (const std::string& id : ids)
        if (!plugin.Call("IsAppInstalled", {id}).BoolOr(Device::IsAppInstalled(id))) notInstalled.push_back(id);
    return notInstalled;
}

std::vector<std::string> CP3IOSPlatformHelper::QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) {
    const std::vector<std::string>& installed = QZBaseAppGroupManager::Instance().GetInstalledAppsList();
    std::vector<std::string> notInstalled;
    // A missing ID is listed once: a, b, a with b installed gives just a.
    for (const std::string& id : ids)
        if (!Contains(installed, id) && !Contains(notInstalled, id)) notInstalled.push_back(id);
    return notInstalled;
}

void CP3PlatformHelperManager::Initialize() {
    // Queries call this each time, so the first helper must stay.
    if (helper) return;
    if (Device::IsIOS())
        helper = std::make_unique<CP3IOSPlatformHelper>();
    else if (Device::IsAndroid())
        helper = std::make_unique<CP3AndroidPlatformHelper>();
    else
        helper = std::make_unique<CP3GenericPlatformHelper>();
    helper->Initialize();
}

std::vector<std::string> CP3PlatformHelperManager::QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) {
    Initialize();
    logger.Info("{}", GetCollectionString("Bundle IDs on device to check:", ids));
    std::vector<std::string> notInstalled = helper->QueryBundleIDsNotOnDevice(ids);
    logger.Info("{}", GetCollectionString("Bundle IDs not installed on device:", notInstalled));
    return notInstalled;
}

std::string CP3PlatformHelperManager::GetCollectionString(std::string_view header,
                                                          const std::vector<std::string>& texts) {
    std::string collection = std::string(header) + "\n";
    // Numbers start at 1: header "Apps:" with x and y gives "Apps:", "1. x" and "2. y" on separate
    // lines. Without texts only the header line remains.
    for (size_t i = 0; i < texts.size(); ++i) collection += fmt::format("{}. {}\n", i + 1, texts[i]);
    return collection;
}
