#include "services/analytics/backends/StagioAnalyticsManager.h"

#include "common/events/FrameworkEvents.h"
#include "engine/services/Preferences.h"
#include "services/analytics/QZAnalyticsLogger.h"
#include "services/analytics/QZAnalyticsPrefs.h"
#include "services/analytics/QZAnalyticsRuntimeUtils.h"
#include "services/analytics/QZAnalyticsTestMode.h"
#include "services/analytics/backends/StagioAnalyticsOptOutHelper.h"
#include "services/analytics/backends/StagioAnalyticsService.h"
#include "services/backend/webview/QZBaseWebView.h"

namespace {

using Manager = StagioAnalyticsManager;

void Write(std::string_view message) {
    QZAnalyticsLogger::Log(Manager::ClassNameText, message);
}

} // namespace

StagioAnalyticsManager::~StagioAnalyticsManager() {
    if (optOutHelper) optOutHelper->Self()->Destroy();
}

void StagioAnalyticsManager::Initialize() {
    isOptedOut = QZAnalyticsPrefs::IsSet(QZAnalyticsPrefs::StagioAnalyticsOptedOut) ||
                 StagioAnalyticsService::IsPlayerOptedOut();
    if (isOptedOut) return DisableAllAnalytics();

    initialized = true;
    const bool isDebugging = QZAnalyticsTestMode::IsEnabled();
    StagioAnalyticsService::SetStandardEventsDebug(isDebugging);
    QZBaseEventAggregator::GetEvent<OnTestModeToggledEvent>().Subscribe(this, &Manager::HandleOnTestModeToggled);
    StagioAnalyticsService::SetLimitUserTracking(false);
    StagioAnalyticsService::SetDeviceStatsEnabled(true);
    Write(fmt::format("Initializing Stagio Analytics, SDK Version: {} Debugging Enabled: {}",
                      StagioAnalyticsService::SdkVersion(), isDebugging));
}

void StagioAnalyticsManager::HandleOnTestModeToggled(bool isEnabled) {
    StagioAnalyticsService::SetStandardEventsDebug(isEnabled);
}

void StagioAnalyticsManager::LogEvent(std::string_view eventName) {
    if (!initialized) return;
    Write(fmt::format("Logging Event: {}", eventName));
    const std::string result = StagioAnalyticsService::CustomEvent(std::string(eventName), "{}");
    if (result != StagioAnalyticsService::OkResult)
        QZAnalyticsLogger::LogError(ClassNameText,
                                    fmt::format("There was a problem logging event: {} - {}", eventName, result));
}

void StagioAnalyticsManager::LogEvent(std::string_view eventName, const QZAnalyticsParameters& parameters) {
    QZAnalyticsParameters copy = parameters;
    LogEvent(eventName, copy);
}

void StagioAnalyticsManager::LogEvent(std::string_view eventName, QZAnalyticsParameters& parameters) {
    if (!initialized) return;
    RemoveInvalidKeyValuePairFromDictionary(eventName, parameters);
    const std::string text = QZAnalyticsRuntimeUtils::DictionaryToString(parameters);
    Write(fmt::format("Logging Event: {} Parameters: {}", eventName, text));
    const std::string result = StagioAnalyticsService::CustomEvent(
        std::string(eventName), QZAnalyticsRuntimeUtils::DictionaryToJSONString(parameters));
    if (result != StagioAnalyticsService::OkResult)
        QZAnalyticsLogger::LogError(
            ClassNameText,
            fmt::format("There was a problem logging event: {} Parameters: {} - {}", eventName, text, result));
}

void StagioAnalyticsManager::RemoveInvalidKeyValuePairFromDictionary(std::string_view eventName,
                                                                     QZAnalyticsParameters& parameters) const {
    std::erase_if(parameters, [&](const auto& entry) {
        const auto& [key, value] = entry;
        if (value.IsNull()) {
            QZAnalyticsLogger::LogWarning(
                ClassNameText,
                fmt::format("Removed Parameters: Key = {}; Value = null; from Event: {} ", key, eventName));
            return true;
        }
        if (value.GetKind() == QZAnalyticsValue::Kind::Collection) {
            QZAnalyticsLogger::LogWarning(
                ClassNameText,
                fmt::format("Removed Parameters: Key = {}; Value = {}; from Event: {} ", key,
                            QZAnalyticsRuntimeUtils::ConvertCollectionToJSONArrayString(value.Elements()), eventName));
            return true;
        }
        return false;
    });
}

void StagioAnalyticsManager::DisableAllAnalytics() {
    StagioAnalyticsService::SetEnabled(false);
    StagioAnalyticsService::SetDeviceStatsEnabled(false);
    StagioAnalyticsService::SetLimitUserTracking(true);
    StagioAnalyticsService::SetPerformanceReportingEnabled(false);
}

void StagioAnalyticsManager::OptOut() {
    if (isOptedOut) return;
    StagioAnalyticsService::FetchPrivacyUrl({this, &Manager::HandleOnPrivacyUrl});
}

void StagioAnalyticsManager::HandleOnPrivacyUrl(const std::optional<std::string>& url, const std::string& reason) {
    if (!url) {
        QZAnalyticsLogger::LogError(ClassNameText, "Failed to get privacy url: " + reason);
        OnOptOutFailed.Raise(this);
        return;
    }
    privacyURL = *url;
    if (optOutHelper) optOutHelper->Self()->Destroy();
    optOutHelper = StagioAnalyticsOptOutHelper::Create();
    if (QZBaseWebViewSupportChecker::IsWebViewSupported())
        QZBaseWebView::OnWebViewClosed().Bind(this, &Manager::HandleOnPrivacyPageDone);
    else
        optOutHelper->AddAppReturnedToForegroundActionListener({this, &Manager::HandleOnPrivacyPageDone});
    QZBaseWebView::OpenWebView(privacyURL);
}

void StagioAnalyticsManager::HandleOnPrivacyPageDone() {
    QZBaseWebView::OnWebViewClosed().Remove(this, &Manager::HandleOnPrivacyPageDone);
    if (optOutHelper) optOutHelper->FetchOptOutStatus({this, &Manager::HandleOnOptOutStatus});
}

void StagioAnalyticsManager::HandleOnOptOutStatus(bool optedOut) {
    if (optOutHelper) std::exchange(optOutHelper, {})->Self()->Destroy();
    isOptedOut = optedOut;
    Write(fmt::format("Opt out status received: {}", optedOut));
    if (!optedOut) {
        OnOptOutFailed.Raise(this);
        return;
    }
    initialized = false;
    DisableAllAnalytics();
    Preferences::SetInt(QZAnalyticsPrefs::StagioAnalyticsOptedOut, 1);
    OnOptOutSucceed.Raise(this);
}
