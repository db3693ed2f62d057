#include "services/parents_center/cross_promotion/CP3DataManager.h"

#include "common/events/FrameworkEvents.h"
#include "engine/services/Preferences.h"
#include "engine/services/RemoteConfig.h"
#include "services/parents_center/cross_promotion/CP3Logger.h"

namespace {

constexpr const ModuleLog& logger = CP3Logger::DataManager;

} // namespace

std::string CP3DataPersistence::GetCachedData() {
    return Preferences::GetText(Key);
}

void CP3DataPersistence::SaveData(std::string_view json) {
    CP3Logger::DataPersistence.Info("Saving the data.");
    Preferences::SetText(Key, json);
}

void CP3DataPersistence::DeleteAllCPData() {
    Preferences::Delete(Key);
}

void CP3DataManager::Initialize() {
    requestProcessor.Initialize();
    requestProcessor.OnRequestComplete.Bind(this, &CP3DataManager::HandleOnIconRequestComplete);
    iconDataDictionary.clear();
    cachedBackendJson = CP3DataPersistence::GetCachedData();
    SetDataFromJson(cachedBackendJson);
    cp3EnabledForSession = Preferences::Has(FirstSessionKey);
    QZBaseEventAggregator::GetEvent<OnCP3ReceiveDataEvent>().Subscribe(this, &CP3DataManager::OnBackendDataReceived);
}

bool CP3DataManager::SetDataFromJson(const std::string& json) {
    if (json.empty()) {
        data.reset();
        return true;
    }
    try {
        data = CP3Data::Read(json);
        return true;
    } catch (const std::exception& exception) {
        logger.Error("{}", exception.what());
        return false;
    }
}

void CP3DataManager::HandleModuleLaunched() {
    if (!std::exchange(canProcessData, true)) CheckIfCanEnabledCP3ForSession();
    if (!data || IsAProcessOnGoing()) return;
    if (Count(iconDataDictionary) != Count(data->iconDatas)) {
        logger.Info("Will try to load/download icons.");
        ProcessCPData();
    }
}

void CP3DataManager::CheckIfCanEnabledCP3ForSession() {
    if (cp3EnabledForSession) return;
    if (RemoteConfig::Has(FirstSessionKillSwitchKey)) {
        cp3EnabledForSession = RemoteConfig::GetBool(FirstSessionKillSwitchKey);
        logger.Info("Stagio Remote Setting has CP3FirstSessionNotShowKillSwitchKey set to: {}",
                    cp3EnabledForSession ? "True" : "False");
    } else {
        cp3EnabledForSession = true;
    }
    Preferences::SetText(FirstSessionKey, FirstSessionKey);
}

void CP3DataManager::OnBackendDataReceived(const std::string& json) {
    if (!cachedBackendJson.empty() && (json.empty() || json == cachedBackendJson)) {
        logger.Info("Cached data and backend data are the same, will not process backend data.");
        return;
    }
    logger.Info("Received backend data: {}", json);
    if (!SetDataFromJson(json)) return;
    CP3DataPersistence::SaveData(json);
    cachedBackendJson = json;
    if (!canProcessData) {
        logger.Info("Will process backend data when module is launched.");
        return;
    }
    logger.Info("Will process newly received backend data.");
    if (data) ProcessCPData();
}

void CP3DataManager::ProcessCPData() {
    requestProcessor.StopAllRequests();
    awaitedAppBundleIds.clear();
    currentIconProcessesCount = 0;
    iconDataDictionary.clear();
    if (data->panelConfigData.numberOfIconsToShow > 0 && !data->iconDatas.empty())
        ProcessSpritesFromData();
    else
        TrySendOnDataLoadedEvent();
}

void CP3DataManager::ProcessSpritesFromData() {
    appIconDataToProcess = CP3DataUtils::GetIconDatasToProcess(
        data->iconDatas, data->panelConfigData.numberOfIconsToShow, data->panelConfigData.randomizeIcons);
    // All are counted before the first is asked for, since an icon may come at once.
    for (const CP3IconData& iconData : appIconDataToProcess) awaitedAppBundleIds.insert(iconData.appBundleId);
    currentIconProcessesCount = Count(awaitedAppBundleIds);
    if (appIconDataToProcess.empty()) return TrySendOnDataLoadedEvent();
    for (const CP3IconData& iconData : std::vector(appIconDataToProcess)) requestProcessor.RequestIcon(iconData);
}

void CP3DataManager::HandleOnIconRequestComplete(const CP3IconData& icon, const std::optional<std::string>& bytes) {
    if (awaitedAppBundleIds.erase(icon.appBundleId) == 0) return;
    currentIconProcessesCount = Count(awaitedAppBundleIds);
    if (bytes && !bytes->empty()) iconDataDictionary.push_back({icon, *bytes});
    if (currentIconProcessesCount > 0) return;
    SortDictionary();
    TrySendOnDataLoadedEvent();
}

void CP3DataManager::SortDictionary() {
    CP3Icons sorted;
    for (const CP3IconData& iconData : appIconDataToProcess)
        for (const CP3Icon& icon : iconDataDictionary)
            if (icon.data == iconData) {
                sorted.push_back(icon);
                break;
            }
    iconDataDictionary = std::move(sorted);
}

void CP3DataManager::TrySendOnDataLoadedEvent() {
    if (!cp3EnabledForSession) {
        logger.Info("CP3 is disabled for the current session, won't inform module that all data has been loaded.");
        return;
    }
    // A copy, since a handler may start the next run.
    const CP3Icons icons = iconDataDictionary;
    OnDataLoaded.Raise(icons);
}
