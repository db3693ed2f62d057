/*
 * Holds the configuration records of the modules as plain structs with defaults, so a record that
 * nothing has filled stands for a disabled module with empty texts. A module's record derives from
 * ModuleRecord, which ties it to its key at compile time, and adds the settings of that module
 * alone. The static Describe functions list the members that can be decoded. QZBaseRuntimeCoreData
 * holds these records and treats them alike through ModuleInformationData, asking them for enabled
 * and ModuleKey.
 */
#pragma once

#include "shell/framework/modules/QZBaseModuleKeys.h"

#include <string>
#include <vector>

// A declaration is enough here because Describe takes it by reference; code that defines a
// Describe needs the whole template.
template <class T> class Type;

struct DataFetchingArgument {
    static void Describe(Type<DataFetchingArgument>& type);

    std::string key;
    std::string value;
};

/// What the backend request says about one of its sections.
struct InformationData {
    static void Describe(Type<InformationData>& type);

    std::string apiVersion;
    /// Of the section that was last processed.
    std::string cmsDataVersion;
    std::vector<DataFetchingArgument> dataFetchingArguments;
};

using ParentsLockInformationData = InformationData;
using CustomGameDataInformationData = InformationData;

/// The settings that every module has.
struct ModuleInformationData : InformationData {
    // Hides the Describe of InformationData and does not override it, as both are static: the type
    // that is named decides which one runs.
    static void Describe(Type<ModuleInformationData>& type);

    // Because a destructor is declared, no move is generated for this base: moving a record copies
    // the members held here and in InformationData.
    virtual ~ModuleInformationData() = default;
    virtual std::string ModuleKey() const = 0;

    // GetEnabledModulesKeys lists a module only when this is true, so a record without data stays
    // off.
    bool enabled = false;
    std::string version;
};

/// The record of the module with this key.
template <const char* Key> struct ModuleRecord : ModuleInformationData {
    // Key must name a constant with static storage, as those of QZBaseModuleKeys do, since a
    // string literal cannot be such a template argument. Each call builds a new string.
    std::string ModuleKey() const override { return Key; }
};

struct AdvertisementInformationData : ModuleRecord<QZBaseModuleKeys::QZAdvertisement> {
    static void Describe(Type<AdvertisementInformationData>& type);

    bool useTestAds = false;
};

struct CrossPromotion3InformationData : ModuleRecord<QZBaseModuleKeys::QZCrosspromotion3> {
    static void Describe(Type<CrossPromotion3InformationData>& type);
};

struct UpdaterInformationData : ModuleRecord<QZBaseModuleKeys::QZUpdater> {
    static void Describe(Type<UpdaterInformationData>& type);
};

struct WeChatInformationData : ModuleRecord<QZBaseModuleKeys::QZWeChat> {
    static void Describe(Type<WeChatInformationData>& type);

    std::string weChatAppID;
    std::string weChatTemplateID;
    std::string weChatUniversalLink;
};

struct AnalyticsInformationData : ModuleRecord<QZBaseModuleKeys::QZAnalytics> {
    static void Describe(Type<AnalyticsInformationData>& type);

    // The switches of the single services do not enable the module: GetEnabledModulesKeys looks at
    // the inherited enabled alone.
    bool sensorsDataEnabled = false;
    bool stagioAnalyticsEnabled = false;
    bool appsFlyerEnabled = false;
    bool firebaseEnabled = false;
    bool mixpanelEnable = false;
    std::string sensorsDataAppName;
    bool sensorsDataReleaseChannelEnabled = false;
    std::string sensorsDataReleaseChannel;
    std::string sensorsDataDebugServerURL;
    std::string sensorsDataProductionServerURL;
    std::string appsFlyerAppId;
    std::string appsFlyerAPIKey;
    std::string mixpanelToken;
};

struct GameSettingsInformationData : ModuleRecord<QZBaseModuleKeys::QZGameSettings> {
    static void Describe(Type<GameSettingsInformationData>& type);
};

struct MyCenterInformationData : ModuleRecord<QZBaseModuleKeys::QZMyCenter> {
    static void Describe(Type<MyCenterInformationData>& type);

    /// The picture on the about page.
    std::string appIconPath;
    bool marketingPopupEnabled = false;
};

struct Referral2InformationData : ModuleRecord<QZBaseModuleKeys::QZReferral2> {
    static void Describe(Type<Referral2InformationData>& type);

    bool alwaysShowInMyCenter = false;
};

struct PartnerInformationData : ModuleRecord<QZBaseModuleKeys::QZPartner> {
    static void Describe(Type<PartnerInformationData>& type);
};

struct PermissionInformationData : ModuleRecord<QZBaseModuleKeys::QZPermissions> {
    static void Describe(Type<PermissionInformationData>& type);
};

/// For whichever push service a build adds behind IQZBasePushNotificationsProxy.
struct PushNotificationsInformationData : ModuleRecord<QZBaseModuleKeys::QZPushNotifications> {
    // Shared by both accounts, for their configuration service, and by the record itself, for its
    // log service.
    struct Server {
        static void Describe(Type<Server>& type);

        std::string hostName;
        std::string backupAddress;
        std::string protocol;
        std::string url;
        int port = 0;
    };
    struct Account {
        static void Describe(Type<Account>& type);

        std::string appId;
        std::string appKey;
        Server configurationService;
    };

    static void Describe(Type<PushNotificationsInformationData>& type);

    bool serviceEnabled = false;
    std::string location;
    Account debug;
    Account live;
    Server logService;
};
