#include "services/analytics/backends/StagioAnalyticsService.h"

#include "engine/Prelude.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Url.h"
#include "shell/framework/QZBase.h"

namespace {

constexpr Plugin Service(StagioAnalyticsService::PluginName);

std::string Flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

bool StagioAnalyticsService::IsPlayerOptedOut() {
    return Service.Call("IsPlayerOptedOut").BoolOr(false);
}

void StagioAnalyticsService::SetEnabled(bool enabled) {
    Service.Call("SetEnabled", {Flag(enabled)});
}

void StagioAnalyticsService::SetDeviceStatsEnabled(bool enabled) {
    Service.Call("SetDeviceStatsEnabled", {Flag(enabled)});
}

void StagioAnalyticsService::SetLimitUserTracking(bool limited) {
    Service.Call("SetLimitUserTracking", {Flag(limited)});
}

void StagioAnalyticsService::SetPerformanceReportingEnabled(bool enabled) {
    Service.Call("SetPerformanceReportingEnabled", {Flag(enabled)});
}

void StagioAnalyticsService::SetStandardEventsDebug(bool enabled) {
    Service.Call("SetStandardEventsDebug", {Flag(enabled)});
}

std::string StagioAnalyticsService::SdkVersion() {
    return Service.Call("SdkVersion").TextOr(QZBase::Instance()->RuntimeCoreData().buildInformationData.stagioVersion);
}

std::string StagioAnalyticsService::CustomEvent(const std::string& eventName, const std::string& parametersJSON) {
    return Service.Call("CustomEvent", {eventName, parametersJSON}).TextOr(OkResult);
}

std::string StagioAnalyticsService::UserId() {
    return Service.Call("UserId").TextOr(Device::Profile().identifier);
}

std::int64_t StagioAnalyticsService::SessionId() {
    return ParseLong(Service.Call("SessionId").TextOr("0")).value_or(0);
}

std::string StagioAnalyticsService::CloudProjectId() {
    return Settings::Get("analytics.stagio.cloudProjectId").TextOr();
}

void StagioAnalyticsService::FetchPrivacyUrl(Callback<const std::optional<std::string>&, const std::string&> onAnswer) {
    // The device answers with the page's address, or with why there is none.
    const Plugin::ReplyCallback onReply{nullptr, [onAnswer](const std::string& reply) {
                                            if (Url::Parse(reply).IsWeb())
                                                onAnswer(reply, "");
                                            else
                                                onAnswer(std::nullopt, reply);
                                        }};
    if (Service.Call("FetchPrivacyUrl", {}, onReply).isScripted) return;
    const std::string page(Trim(Settings::Get("analytics.stagio.privacyPage").TextOr()));
    Plugin::Reply(onReply, page.empty() ? "No data-privacy page is set up." : page);
}
