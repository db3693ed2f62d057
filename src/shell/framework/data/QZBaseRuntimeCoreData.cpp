/*
 * Maps the packaged configuration to the C++ records and answers which modules are enabled.
 * GetRuntimeCoreData starts from a record of defaults, decodes the setting into it by way of the
 * Describe functions, and then puts the device's store over the packaged platform.
 * GetEnabledModulesKeys walks the list from GetModuleInformationData and keeps the keys of the
 * enabled records. A module therefore needs an entry in Describe to be filled and another in that
 * list to be found.
 */
#include "shell/framework/data/QZBaseRuntimeCoreData.h"

#include "common/helpers/QZLogger.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"

void BuildInformationData::Describe(Type<BuildInformationData>& type) {
    using Record = BuildInformationData;
    // The quoted names are the keys of the data. A C++ member can be renamed freely, while a
    // changed quoted name no longer finds its value in existing data.
    type.Optional("commitID", &Record::commitID)
        .Optional("platform", &Record::platform)
        .Optional("planName", &Record::planName)
        .Optional("environment", &Record::environment)
        .Optional("bundleIdentifier", &Record::bundleIdentifier)
        .Optional("bundleVersion", &Record::bundleVersion)
        .Optional("bundleVersionCode", &Record::bundleVersionCode)
        .Optional("stagioVersion", &Record::stagioVersion)
        .Optional("defaultLanguage", &Record::defaultLanguage)
        .Optional("supportedLanguages", &Record::supportedLanguages);
}

void BaseInformationData::Describe(Type<BaseInformationData>& type) {
    using Record = BaseInformationData;
    type.Optional("version", &Record::version)
        .Optional("killOutgoingTraffic", &Record::killOutgoingTraffic)
        .Optional("killParentsLock", &Record::killParentsLock)
        .Optional("autoChangeMathQuestion", &Record::autoChangeMathQuestion)
        .Optional("forceTestModeOn", &Record::forceTestModeOn)
        .Optional("showConnectionScreen", &Record::showConnectionScreen)
        .Optional("canPlayOffline", &Record::canPlayOffline)
        .Optional("privacyPolicyBackgroundPrefabPath", &Record::privacyPolicyBackgroundPrefabPath)
        .Optional("privacyPolicyShowPopupInOfflineState", &Record::privacyPolicyShowPopupInOfflineState);
}

void DeviceInformationData::Describe(Type<DeviceInformationData>& type) {
    type.Optional("advertisingIdentifier", &DeviceInformationData::advertisingIdentifier)
        .Optional("advertisingIdentifierEnabled", &DeviceInformationData::advertisingIdentifierEnabled);
}

// The region stays text here, unlike the enum in GameInformationData. GetForcedRegionUrl compares
// it with the enum's name, so an entry for a region that this build lacks is kept but matches
// nothing.
void RegionData::Describe(Type<RegionData>& type) {
    type.Optional("region", &RegionData::region).Optional("url", &RegionData::url);
}

void GameInformationData::Describe(Type<GameInformationData>& type) {
    using Record = GameInformationData;
    // customGameData is plain text to this record: QZModulesDataServices stores a section's JSON
    // in it without decoding it further.
    type.Optional("countryCode", &Record::countryCode)
        .Optional("storeURL", &Record::storeURL)
        .Optional("customGameData", &Record::customGameData)
        .Optional("region", &Record::region)
        .Optional("regionsEndpoints", &Record::regionsEndpoints)
        .Optional("reviewMode", &Record::reviewMode);
}

void QZStarterData::Describe(Type<QZStarterData>& type) {
    type.Optional("showIntroVideo", &QZStarterData::showIntroVideo);
}

void QZBaseRuntimeCoreData::Describe(Type<QZBaseRuntimeCoreData>& type) {
    using Record = QZBaseRuntimeCoreData;
    // Records with a key and plain ones stand side by side. parentsLockInformationData and
    // customGameDataInformationData are bare InformationData without key or enabled flag, so they
    // cannot appear in GetModuleInformationData.
    type.Optional("buildInformationData", &Record::buildInformationData)
        .Optional("baseInformationData", &Record::baseInformationData)
        .Optional("deviceInformationData", &Record::deviceInformationData)
        .Optional("gameInformationData", &Record::gameInformationData)
        .Optional("advertisementInformationData", &Record::advertisementInformationData)
        .Optional("crossPromotion3InformationData", &Record::crossPromotion3InformationData)
        .Optional("updaterInformationData", &Record::updaterInformationData)
        .Optional("weChatInformationData", &Record::weChatInformationData)
        .Optional("gameSettingsInformationData", &Record::gameSettingsInformationData)
        .Optional("myCenterInformationData", &Record::myCenterInformationData)
        .Optional("analyticsInformationData", &Record::analyticsInformationData)
        .Optional("referral2InformationData", &Record::referral2InformationData)
        .Optional("partnerInformationData", &Record::partnerInformationData)
        .Optional("qzStarterData", &Record::qzStarterData)
        .Optional("parentsLockInformationData", &Record::parentsLockInformationData)
        .Optional("customGameDataInformationData", &Record::customGameDataInformationData)
        .Optional("permissionInformationData", &Record::permissionInformationData)
        .Optional("pushNotificationsInformationData", &Record::pushNotificationsInformationData);
}

// The pointers lead to members of this very object. They end with it, and a copy of the object has
// records of its own, so do not keep the list from a temporary.
std::vector<const ModuleInformationData*> QZBaseRuntimeCoreData::GetModuleInformationData() const {
    return {&advertisementInformationData, &crossPromotion3InformationData,  &updaterInformationData,
            &weChatInformationData,        &analyticsInformationData,        &gameSettingsInformationData,
            &myCenterInformationData,      &referral2InformationData,        &partnerInformationData,
            &permissionInformationData,    &pushNotificationsInformationData};
}

// The keys come in the order of the list above, which is not the start order:
// QZBaseModuleProxyManager sorts for itself. With only the updater and my center enabled the
// result is QZUpdater, QZMyCenter; with nothing enabled it is empty.
std::vector<std::string> QZBaseRuntimeCoreData::GetEnabledModulesKeys() const {
    std::vector<std::string> keys;
    for (const ModuleInformationData* module : GetModuleInformationData())
        if (module->enabled) keys.push_back(module->ModuleKey());
    return keys;
}

QZBaseRuntimeCoreData QZBaseData::GetRuntimeCoreData() {
    constexpr std::string_view Tag = "<color=orange>QZBaseData</color>";
    QZLogger::Log(Tag, "Reading runtime core data.");
    // Declared outside the lambda with its defaults, so that the lambda fills it in place and
    // there is a record to return.
    QZBaseRuntimeCoreData data;
    Guard(nullptr, [&] { DecodeInto(data, Settings::Get(BaseRuntimeDataResource)); });

    QZLogger::Log(Tag, "Reading device information data.");
    // Must come after the decoding, which would otherwise put the packaged platform back. A device
    // that names no store leaves the packaged value as it is.
    if (!Device::Profile().store.empty()) data.buildInformationData.platform = Device::Profile().store;
    return data;
}
