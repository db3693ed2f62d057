#pragma once

#include "common/helpers/ModuleLog.h"
#include "engine/Prelude.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "shell/framework/data/QZBaseRegion.h"

NAMED_ENUM(QZParentsLockDataStatus, Pending = 1, Received, Corrupted, Failed);

/// The backend's wish for one access point.
struct QZParentsLockAccessPointConfig {
    static void Describe(Type<QZParentsLockAccessPointConfig>& type);

    std::string accessPoint;
    /// In China only: the slider in place of the sum.
    bool easyModeEnabled = false;
};

/// The gate's section of the backend's data.
struct QZParentsLockData {
    static void Describe(Type<QZParentsLockData>& type);

    std::string cmsDataVersion;
    std::vector<QZParentsLockAccessPointConfig> accessPointConfigs;
};

/// Keeps the backend's section, and picks the kind of gate for each showing.
class QZParentsLockDataManager : public Tracked {
public:
    static constexpr char IsKilledParentLockType[] = "IsKilled";
    static constexpr char GlobalParentsLockName[] = "QZParentsLock_Global";
    static constexpr char ChinaParentsLockEasyName[] = "QZParentsLock_CN_Easy";
    static constexpr char ChinaParentsLockHardName[] = "QZParentsLock_CN_Hard";

    /// One request to show a gate.
    struct ShowData {
        bool IsKilled = false;
        std::string ParentLockType;
        std::string AccessPoint;
        std::optional<QZParentsLockShowConfig> ShowConfig;
    };

    void Initialize();
    void OnDataReceived(const std::string& json);
    ShowData GenerateShowData(const std::string& accessPoint, bool forceShow) const;
    bool IsEasyModeEnabled(const std::string& accessPoint) const;

    QZBaseCountryCode CountryCode() const;
    bool IsKilled() const;
    const std::string& CmsDataVersion() const { return data.cmsDataVersion; }
    QZParentsLockDataStatus DataStatus() const { return dataStatus; }
    /// Also when the status stays the same.
    void SetDataStatus(QZParentsLockDataStatus status);

    Event<QZParentsLockDataStatus> OnDataStatusChanged;

private:
    QZParentsLockData data;
    QZParentsLockDataStatus dataStatus = QZParentsLockDataStatus::Pending;
};

inline constexpr ModuleLog QZParentsLockDataManagerLog{"cobalt", "QZParentsLockDataManager"};
