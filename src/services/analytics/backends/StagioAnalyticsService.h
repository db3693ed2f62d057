#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <string>

/// The game engine's own analytics service and its data-privacy service. On this desktop it is a plug-in that the
/// device profile answers, so nothing is sent anywhere.
namespace StagioAnalyticsService {

inline constexpr char PluginName[] = "StagioAnalytics";
inline constexpr char OkResult[] = "Ok";

bool IsPlayerOptedOut();
void SetEnabled(bool enabled);
void SetDeviceStatsEnabled(bool enabled);
void SetLimitUserTracking(bool limited);
void SetPerformanceReportingEnabled(bool enabled);
void SetStandardEventsDebug(bool enabled);
std::string SdkVersion();
/// The name of the result; OkResult when it was accepted.
std::string CustomEvent(const std::string& eventName, const std::string& parametersJSON);

std::string UserId();
std::int64_t SessionId();
std::string CloudProjectId();

/// In a later frame: the address of the user's own privacy page, or none and the reason.
void FetchPrivacyUrl(Callback<const std::optional<std::string>&, const std::string&> onAnswer);

} // namespace StagioAnalyticsService
