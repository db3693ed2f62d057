/*
 * Maps the configuration records of the modules to named keys, one Describe for each record. The
 * records build on each other through Base: InformationData holds the versions and fetch
 * arguments, ModuleInformationData adds enabled and version, and the module records add their own
 * fields to those. Every field is registered as Optional.
 */
#include "shell/framework/data/ModuleInformationData.h"

#include "engine/Prelude.h"

// Has no Base, so an argument carries just these two keys and none of a module's.
void DataFetchingArgument::Describe(Type<DataFetchingArgument>& type) {
    type.Optional("key", &DataFetchingArgument::key).Optional("value", &DataFetchingArgument::value);
}

// A key added here reaches every module's record, since they all inherit from this one through
// ModuleInformationData.
void InformationData::Describe(Type<InformationData>& type) {
    type.Optional("apiVersion", &InformationData::apiVersion)
        .Optional("cmsDataVersion", &InformationData::cmsDataVersion)
        .Optional("dataFetchingArguments", &InformationData::dataFetchingArguments);
}

void ModuleInformationData::Describe(Type<ModuleInformationData>& type) {
    type.Base<InformationData>()
        .Optional("enabled", &ModuleInformationData::enabled)
        .Optional("version", &ModuleInformationData::version);
}

// With the inherited ones this record has six keys: useTestAds, enabled, version, apiVersion,
// cmsDataVersion and dataFetchingArguments.
void AdvertisementInformationData::Describe(Type<AdvertisementInformationData>& type) {
    type.Base<ModuleInformationData>().Optional("useTestAds", &AdvertisementInformationData::useTestAds);
}

// Adds no key, but still needs its Base call to take up the five shared ones. The updater, game
// settings, partner and permission records do the same.
void CrossPromotion3InformationData::Describe(Type<CrossPromotion3InformationData>& type) {
    type.Base<ModuleInformationData>();
}

void UpdaterInformationData::Describe(Type<UpdaterInformationData>& type) {
    type.Base<ModuleInformationData>();
}

void WeChatInformationData::Describe(Type<WeChatInformationData>& type) {
    type.Base<ModuleInformationData>()
        .Optional("weChatAppID", &WeChatInformationData::weChatAppID)
        .Optional("weChatTemplateID", &WeChatInformationData::weChatTemplateID)
        .Optional("weChatUniversalLink", &WeChatInformationData::weChatUniversalLink);
}

void AnalyticsInformationData::Describe(Type<AnalyticsInformationData>& type) {
    using Record = AnalyticsInformationData;
    // The key strings stand apart from the members: renaming a member leaves the data readable,
    // while changing a string changes the key that is looked up. Note that it is mixpanelEnable,
    // whereas the other switches end in Enabled.
    type.Base<ModuleInformationData>()
        .Optional("sensorsDataEnabled", &Record::sensorsDataEnabled)
        .Optional("stagioAnalyticsEnabled", &Record::stagioAnalyticsEnabled)
        .Optional("appsFlyerEnabled", &Record::appsFlyerEnabled)
        .Optional("firebaseEnabled", &Record::firebaseEnabled)
        .Optional("mixpanelEnable", &Record::mixpanelEnable)
        .Optional("sensorsDataAppName", &Record::sensorsDataAppName)
        .Optional("sensorsDataReleaseChannelEnabled", &Record::sensorsDataReleaseChannelEnabled)
        .Optional("sensorsDataReleaseChannel", &Record::sensorsDataReleaseChannel)
        .Optional("sensorsDataDebugServerURL", &Record::sensorsDataDebugServerURL)
        .Optional("sensorsDataProductionServerURL", &Record::sensorsDataProductionServerURL)
        .Optional("appsFlyerAppId", &Record::appsFlyerAppId)
        .Optional("appsFlyerAPIKey", &Record::appsFlyerAPIKey)
        .Optional("mixpanelToken", &Record::mixpanelToken);
}

void GameSettingsInformationData::Describe(Type<GameSettingsInformationData>& type) {
    type.Base<ModuleInformationData>();
}

void MyCenterInformationData::Describe(Type<MyCenterInformationData>& type) {
    type.Base<ModuleInformationData>()
        .Optional("appIconPath", &MyCenterInformationData::appIconPath)
        .Optional("marketingPopupEnabled", &MyCenterInformationData::marketingPopupEnabled);
}

void Referral2InformationData::Describe(Type<Referral2InformationData>& type) {
    type.Base<ModuleInformationData>().Optional("alwaysShowInMyCenter",
                                                &Referral2InformationData::alwaysShowInMyCenter);
}

void PartnerInformationData::Describe(Type<PartnerInformationData>& type) {
    type.Base<ModuleInformationData>();
}

void PermissionInformationData::Describe(Type<PermissionInformationData>& type) {
    type.Base<ModuleInformationData>();
}

// Server and Account are plain nested records without a Base, so neither has an enabled or version
// key of its own.
void PushNotificationsInformationData::Server::Describe(Type<Server>& type) {
    type.Optional("hostName", &Server::hostName)
        .Optional("backupAddress", &Server::backupAddress)
        .Optional("protocol", &Server::protocol)
        .Optional("url", &Server::url)
        .Optional("port", &Server::port);
}

void PushNotificationsInformationData::Account::Describe(Type<Account>& type) {
    type.Optional("appId", &Account::appId)
        .Optional("appKey", &Account::appKey)
        .Optional("configurationService", &Account::configurationService);
}

void PushNotificationsInformationData::Describe(Type<PushNotificationsInformationData>& type) {
    using Record = PushNotificationsInformationData;
    // The alias only shortens the member pointers. These five keys join the five inherited ones,
    // and serviceEnabled is separate from the inherited enabled.
    type.Base<ModuleInformationData>()
        .Optional("serviceEnabled", &Record::serviceEnabled)
        .Optional("location", &Record::location)
        .Optional("debug", &Record::debug)
        .Optional("live", &Record::live)
        .Optional("logService", &Record::logService);
}
