#include "services/analytics/backends/StagioAnalyticsOptOutHelper.h"

#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/services/Url.h"
#include "services/analytics/backends/StagioAnalyticsService.h"
#include "services/backend/requests/QZWebRequest.h"
#include "shell/framework/QZBase.h"

namespace {

#ifdef NDEBUG
constexpr bool IsDevelopmentBuild = false;
#else
constexpr bool IsDevelopmentBuild = true;
#endif

} // namespace

void OptOutResponse::RequestData::Describe(Type<RequestData>& type) {
    type.Optional("date", &RequestData::date);
}

void OptOutResponse::OptOutStatus::Describe(Type<OptOutStatus>& type) {
    type.Optional("optOut", &OptOutStatus::optOut)
        .Optional("analyticsEnabled", &OptOutStatus::analyticsEnabled)
        .Optional("deviceStatsEnabled", &OptOutStatus::deviceStatsEnabled)
        .Optional("limitUserTracking", &OptOutStatus::limitUserTracking)
        .Optional("performanceReportingEnabled", &OptOutStatus::performanceReportingEnabled);
}

void OptOutResponse::Describe(Type<OptOutResponse>& type) {
    type.Optional("request", &OptOutResponse::request).Optional("status", &OptOutResponse::status);
}

void StagioAnalyticsOptOutHelper::Describe(Type<StagioAnalyticsOptOutHelper>& type) {
    type.Base<Component>();
}

Ref<StagioAnalyticsOptOutHelper> StagioAnalyticsOptOutHelper::Create() {
    const Ref<Object> object = Object::Create("StagioAnalyticsOptOutHelper");
    object->KeepAcrossScenes();
    return object->Add<StagioAnalyticsOptOutHelper>();
}

void StagioAnalyticsOptOutHelper::AddAppReturnedToForegroundActionListener(Callback<> listener) {
    appReturnedToForegroundActionListener = std::move(listener);
}

void StagioAnalyticsOptOutHelper::OnAppPaused(bool paused) {
    if (paused || !appReturnedToForegroundActionListener) return;
    std::exchange(appReturnedToForegroundActionListener, {})();
}

void StagioAnalyticsOptOutHelper::FetchOptOutStatus(Callback<bool> onStatus) {
    const std::string url = StatusUrl(GetUserData());
    const auto onDone = [url, onStatus](const QZWebRequestResponseData& response) {
        bool isOptedOut = false;
        try {
            if (response.HasError) throw Failure(response.ErrorMessage);
            isOptedOut = Json::Read<OptOutResponse>(response.TextData()).status.optOut;
        } catch (const std::exception& error) {
            Log::Warning("Failed to load data opt-out status from {}: {}", url, error.what());
        }
        onStatus(isOptedOut);
    };
    QZWebRequest(QZWebRequest::GetRequestConfiguration(url, {{"User-Agent", GetUserAgent()}}), {this, onDone});
}

UserPostData StagioAnalyticsOptOutHelper::GetUserData() {
    const BuildInformationData& build = QZBase::Instance()->RuntimeCoreData().buildInformationData;
    return {.appid = StagioAnalyticsService::CloudProjectId(),
            .userid = StagioAnalyticsService::UserId(),
            .sessionid = StagioAnalyticsService::SessionId(),
            .platform = EnumName(Device::Profile().platform),
            .platformid = std::uint32_t(Device::Profile().platform),
            .sdk_ver = build.stagioVersion,
            .debug_device = IsDevelopmentBuild,
            .deviceid = Device::Profile().identifier,
            .plugin_ver = kVersionString};
}

std::string StagioAnalyticsOptOutHelper::GetUserAgent() {
    const UserPostData user = GetUserData();
    return fmt::format("StagioPlayer/{} ({}/{}{} {})", user.sdk_ver, user.platform, user.platformid,
                       user.debug_device ? "-dev" : "", kVersionString);
}

std::string StagioAnalyticsOptOutHelper::StatusUrl(const UserPostData& user) {
    const std::string root(Trim(Settings::Get("analytics.stagio.optOutStatusService").TextOr()));
    if (root.empty()) return {};
    return root + StatusPath + "?" +
           Url::BuildQuery({{"appid", user.appid}, {"userid", user.userid}, {"deviceid", user.deviceid}});
}
