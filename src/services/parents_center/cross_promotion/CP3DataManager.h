#pragma once

#include "services/parents_center/cross_promotion/CP3DataRequestProcessor.h"

/// The last section of the backend's data that the module accepted, kept between runs.
namespace CP3DataPersistence {

inline constexpr std::string_view Key = "CP3DataCache";

/// Empty when there is none.
std::string GetCachedData();
void SaveData(std::string_view json);
void DeleteAllCPData();

} // namespace CP3DataPersistence

/// Chooses the apps to promote from the backend's list and fetches their icons. A run of fetches starts at a launch of
/// the module or with a new list, and ends in OnDataLoaded with the icons that could be had.
class CP3DataManager : public Tracked {
public:
    /// Present once a run has gone by.
    static constexpr std::string_view FirstSessionKey = "CP3FirstSessionKey";
    /// A remote setting: whether the icons may show in the very first run.
    static constexpr std::string_view FirstSessionKillSwitchKey = "CP3FirstSessionNotShowKillSwitch";

    void Initialize();
    void HandleModuleLaunched();
    bool IsAProcessOnGoing() const { return currentIconProcessesCount > 0; }

    /// In the order in which they are shown; empty when there is nothing to show.
    Event<const CP3Icons&> OnDataLoaded;

private:
    /// False, with the data as it was, when the text is no section. An empty text is no data.
    bool SetDataFromJson(const std::string& json);
    void CheckIfCanEnabledCP3ForSession();
    void ProcessCPData();
    void OnBackendDataReceived(const std::string& json);
    void ProcessSpritesFromData();
    void TrySendOnDataLoadedEvent();
    void HandleOnIconRequestComplete(const CP3IconData& icon, const std::optional<std::string>& bytes);
    void SortDictionary();

    CP3DataRequestProcessor requestProcessor;
    /// The chosen apps of the present run, in the order in which they are shown.
    std::vector<CP3IconData> appIconDataToProcess;
    /// Of the present run, those whose icons are still awaited. Each is counted once.
    std::set<std::string> awaitedAppBundleIds;
    CP3Icons iconDataDictionary;
    std::optional<CP3Data> data;
    std::string cachedBackendJson;
    int currentIconProcessesCount = 0;
    bool canProcessData = false;
    bool cp3EnabledForSession = false;
};
