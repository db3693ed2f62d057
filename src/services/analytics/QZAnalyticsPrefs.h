#pragma once

/// The analytics switches that the device keeps from run to run. Each holds 1 or 0.
namespace QZAnalyticsPrefs {

/// 1 or missing: analytics is on. 0: the user opted out of every service.
inline constexpr char AnalyticsEnabled[] = "QZAnalytics_Enabled";
inline constexpr char StagioAnalyticsOptedOut[] = "QZAnalytics_StagioAnalytics_OptedOut";
inline constexpr char AppsFlyerOptedOut[] = "QZAnalytics_AppsFlyer_OptedOut";
inline constexpr char MixpanelOptedOut[] = "QZAnalytics_Mixpanel_OptedOut";
inline constexpr char FirebaseOptedOut[] = "QZAnalytics_Firebase_OptedOut";
/// Mixpanel's own.
inline constexpr char MixpanelIsTracking[] = "Mixpanel.IsTracking";

bool IsSet(const char* key);
/// All but Firebase's.
void DeleteAllAnalyticsPrefs();

} // namespace QZAnalyticsPrefs
