/*
 * Builds the query address for either region from the build, the language and the modules'
 * settings, and remembers in the preferences which region to use. What is remembered is the region
 * code, not the address, so the address is put together anew for each fetch and carries the
 * current version, language and arguments. Both regions get the same query and differ in the
 * BackendAddresses function that completes it.
 */
#include "services/backend/data/QZBaseDataFetcherUrlManager.h"

#include "common/helpers/ModuleLog.h"
#include "engine/services/Preferences.h"
#include "engine/services/Url.h"
#include "services/backend/requests/BackendAddresses.h"
#include "shell/framework/QZBase.h"
#include "shell/localisation/QZBaseLanguageManager.h"

namespace {

constexpr ModuleLog logger{"green", "QZBaseDataFetcherUrlManager"};

/// Lower case first, so that the escapes keep their capitals.
std::string Value(std::string_view text) {
    return Url::Escape(ToLower(text));
}

// For the name "updater", version 1.2 and the arguments Mode=Full and Size=2, this gives
// "&updater-api-version=1.2&updater-arg=mode,full;size,2". The comma and semicolon are put in
// after the escaping, so they stay as they are. Without arguments the second parameter is left
// out.
std::string GetUrlParams(std::string_view name, const InformationData& information) {
    std::string parameters = fmt::format("&{}-api-version={}", name, Value(information.apiVersion));
    std::vector<std::string> arguments;
    arguments.reserve(information.dataFetchingArguments.size());
    for (const DataFetchingArgument& argument : information.dataFetchingArguments)
        arguments.push_back(Value(argument.key) + "," + Value(argument.value));
    if (!arguments.empty()) parameters += fmt::format("&{}-arg={}", name, Join(arguments, ";"));
    return parameters;
}

std::string GetModuleUrlParamsIfEnabled(std::string_view name, const ModuleInformationData& information) {
    return information.enabled ? GetUrlParams(name, information) : "";
}

std::string GetModulesUrl(const QZBaseRuntimeCoreData& data) {
    // The modules up to partner add nothing when disabled; parentslock and customgamedata are sent
    // in either case.
    return GetModuleUrlParamsIfEnabled("mycenter", data.myCenterInformationData) +
           GetModuleUrlParamsIfEnabled("crosspromotion3", data.crossPromotion3InformationData) +
           GetModuleUrlParamsIfEnabled("updater", data.updaterInformationData) +
           GetModuleUrlParamsIfEnabled("wechat", data.weChatInformationData) +
           GetModuleUrlParamsIfEnabled("referral2", data.referral2InformationData) +
           GetModuleUrlParamsIfEnabled("partner", data.partnerInformationData) +
           GetUrlParams("parentslock", data.parentsLockInformationData) +
           GetUrlParams("customgamedata", data.customGameDataInformationData);
}

std::string GetBuildInformationUrl() {
    const QZBaseRuntimeCoreData& data = QZBase::Instance()->RuntimeCoreData();
    const BuildInformationData& build = data.buildInformationData;
    // The modules' part begins with its own "&", so it follows the language without a separator.
    return fmt::format("/?bundle-identifier={}&bundle-version={}&release-platform={}&language={}{}",
                       Value(build.bundleIdentifier), Value(build.bundleVersion), Value(build.platform),
                       Value(EnumName(QZBaseLanguageManager::Instance().Language())), GetModulesUrl(data));
}

} // namespace

namespace QZBaseDataFetcherUrlManager {

std::string GetCNUrl() {
    return BackendAddresses::ChinaApi(GetBuildInformationUrl());
}

std::string GetUSUrl() {
    return BackendAddresses::GlobalApi(GetBuildInformationUrl());
}

std::string GetCachedFirstSucceedRequestUrl() {
    if (!Preferences::Has(CachedFirstSucceedRequestUrlRegionKeyName)) return {};
    // Any remembered code other than CN leads to the US address.
    return GetCachedRegionCode() == CNRegionCode ? GetCNUrl() : GetUSUrl();
}

std::string GetCachedRegionCode() {
    return Preferences::GetText(CachedFirstSucceedRequestUrlRegionKeyName);
}

void CacheFirstSucceedRequestUrl(std::string_view regionCode) {
    // A remembered region is kept until it is cleared, so a later success does not replace it.
    if (Preferences::Has(CachedFirstSucceedRequestUrlRegionKeyName)) return;
    logger.Info("First succeed request url location is {}", regionCode);
    Preferences::SetText(CachedFirstSucceedRequestUrlRegionKeyName, regionCode);
}

void ClearCachedFirstSucceedRequestUrl() {
    if (!Preferences::Has(CachedFirstSucceedRequestUrlRegionKeyName)) return;
    logger.Info("Clear cached first succeed request url");
    Preferences::Delete(CachedFirstSucceedRequestUrlRegionKeyName);
}

} // namespace QZBaseDataFetcherUrlManager
