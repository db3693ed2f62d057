#pragma once

#include "shell/framework/data/ModuleInformationData.h"
#include "shell/framework/data/QZBaseRegion.h"

struct BuildInformationData {
    static void Describe(Type<BuildInformationData>& type);

    std::string commitID;
    /// The name of a QZPlatform.
    std::string platform;
    std::string planName;
    std::string environment;
    /// Packaged empty, since one program is four apps: the framework's boot fills in this one's.
    std::string bundleIdentifier;
    std::string bundleVersion;
    std::string bundleVersionCode;
    std::string stagioVersion;
    // Names of QZBaseLanguage values.
    std::string defaultLanguage;
    std::vector<std::string> supportedLanguages;
};

/// The framework's own switches.
struct BaseInformationData {
    static void Describe(Type<BaseInformationData>& type);

    std::string version;
    /// The backend's data is never fetched.
    bool killOutgoingTraffic = false;
    /// The parents' gate only shows where a caller forces it.
    bool killParentsLock = false;
    bool autoChangeMathQuestion = false;
    bool forceTestModeOn = false;
    bool showConnectionScreen = false;
    bool canPlayOffline = false;
    /// The template behind the consent popup.
    std::string privacyPolicyBackgroundPrefabPath;
    bool privacyPolicyShowPopupInOfflineState = false;
};

struct DeviceInformationData {
    static void Describe(Type<DeviceInformationData>& type);

    std::string advertisingIdentifier;
    bool advertisingIdentifierEnabled = false;
};

struct RegionData {
    static void Describe(Type<RegionData>& type);

    std::string region;
    std::string url;
};

/// What the backend says about this game and this player.
struct GameInformationData {
    static void Describe(Type<GameInformationData>& type);

    QZBaseCountryCode countryCode = QZBaseCountryCode::Unknown;
    std::string storeURL;
    std::string customGameData;
    QZBaseRegion region = QZBaseRegion::Unknown;
    std::vector<RegionData> regionsEndpoints;
    bool reviewMode = false;
};

struct QZStarterData {
    static void Describe(Type<QZStarterData>& type);

    /// Otherwise the logo shows.
    bool showIntroVideo = false;
};

/// The configuration of the framework and of every module.
struct QZBaseRuntimeCoreData {
    static void Describe(Type<QZBaseRuntimeCoreData>& type);

    /// Every module's record, enabled or not.
    std::vector<const ModuleInformationData*> GetModuleInformationData() const;
    std::vector<std::string> GetEnabledModulesKeys() const;

    BuildInformationData buildInformationData;
    BaseInformationData baseInformationData;
    DeviceInformationData deviceInformationData;
    GameInformationData gameInformationData;
    AdvertisementInformationData advertisementInformationData;
    CrossPromotion3InformationData crossPromotion3InformationData;
    UpdaterInformationData updaterInformationData;
    WeChatInformationData weChatInformationData;
    GameSettingsInformationData gameSettingsInformationData;
    MyCenterInformationData myCenterInformationData;
    AnalyticsInformationData analyticsInformationData;
    Referral2InformationData referral2InformationData;
    PartnerInformationData partnerInformationData;
    QZStarterData qzStarterData;
    ParentsLockInformationData parentsLockInformationData;
    CustomGameDataInformationData customGameDataInformationData;
    PermissionInformationData permissionInformationData;
    PushNotificationsInformationData pushNotificationsInformationData;
};

namespace QZBaseData {

inline constexpr char BaseRuntimeDataResource[] = "QZBaseRuntimeData";

/// A new record from assets/config/QZBaseRuntimeData.json, which is the setting of that name. The device's store
/// replaces the platform; the bundle identifier is as packaged. This does not boot the framework.
QZBaseRuntimeCoreData GetRuntimeCoreData();

} // namespace QZBaseData
