/*
 * Holds the backend's settings for the gate and turns an access point into a request that the
 * controller can carry out. Settings arrive as JSON through the event subscribed in Initialize and
 * replace the earlier ones whole, after which a status event tells the listeners. The country and
 * the kill switch are read from the runtime core data for each request, so a change there counts
 * from the next showing.
 */
#include "services/guard/gate/QZParentsLockDataManager.h"

#include "common/events/FrameworkEvents.h"
#include "engine/data/Json.h"
#include "shell/framework/QZBase.h"

void QZParentsLockAccessPointConfig::Describe(Type<QZParentsLockAccessPointConfig>& type) {
    type.Optional("accessPoint", &QZParentsLockAccessPointConfig::accessPoint)
        .Optional("easyModeEnabled", &QZParentsLockAccessPointConfig::easyModeEnabled);
}

void QZParentsLockData::Describe(Type<QZParentsLockData>& type) {
    type.Optional("cmsDataVersion", &QZParentsLockData::cmsDataVersion)
        .Optional("accessPointConfigs", &QZParentsLockData::accessPointConfigs);
}

void QZParentsLockDataManager::Initialize() {
    QZParentsLockDataManagerLog.Info("Initializing");
    data = {};
    QZBaseEventAggregator::GetEvent<OnParentsLockDataEvent>().Subscribe(this,
                                                                        &QZParentsLockDataManager::OnDataReceived);
}

void QZParentsLockDataManager::OnDataReceived(const std::string& json) {
    QZParentsLockDataManagerLog.Info("Data received:\n{}", json);
    if (Trim(json).empty()) {
        QZParentsLockDataManagerLog.Info("No data was found from the backend.");
        // The status changes but the data does not: settings from an earlier delivery still pick
        // the gates.
        SetDataStatus(QZParentsLockDataStatus::Corrupted);
        return;
    }
    QZParentsLockDataManagerLog.Info("Processing data.");
    try {
        data = Json::Read<QZParentsLockData>(json);
    } catch (const std::exception& fault) {
        // What was there before still holds.
        QZParentsLockDataManagerLog.Warning("The data cannot be read: {}", fault.what());
        return;
    }
    // Raised only after data is replaced, because a listener reads CmsDataVersion from it.
    SetDataStatus(QZParentsLockDataStatus::Received);
}

void QZParentsLockDataManager::SetDataStatus(QZParentsLockDataStatus status) {
    dataStatus = status;
    OnDataStatusChanged.Raise(status);
}

bool QZParentsLockDataManager::IsEasyModeEnabled(const std::string& accessPoint) const {
    // An entry that came without a name holds an empty accessPoint, and a request without one
    // would otherwise match it.
    if (accessPoint.empty()) return false;
    // The first entry with the name decides; a later duplicate is not looked at.
    const auto found =
        std::ranges::find(data.accessPointConfigs, accessPoint, &QZParentsLockAccessPointConfig::accessPoint);
    return found != data.accessPointConfigs.end() && found->easyModeEnabled;
}

QZBaseCountryCode QZParentsLockDataManager::CountryCode() const {
    return QZBase::Instance()->RuntimeCoreData().gameInformationData.countryCode;
}

bool QZParentsLockDataManager::IsKilled() const {
    return QZBase::Instance()->RuntimeCoreData().baseInformationData.killParentsLock;
}

QZParentsLockDataManager::ShowData QZParentsLockDataManager::GenerateShowData(const std::string& accessPoint,
                                                                              bool forceShow) const {
    const bool isEasy = IsEasyModeEnabled(accessPoint);
    if (!forceShow && IsKilled())
        return {.IsKilled = true, .ParentLockType = IsKilledParentLockType, .AccessPoint = accessPoint};
    // Outside China the easy setting has no effect. In China an access point with easyModeEnabled
    // gets the slider, and one without an entry gets the sum.
    const char* kind = CountryCode() != QZBaseCountryCode::CN ? GlobalParentsLockName
                       : isEasy                               ? ChinaParentsLockEasyName
                                                              : ChinaParentsLockHardName;
    return {.ParentLockType = kind, .AccessPoint = accessPoint};
}
