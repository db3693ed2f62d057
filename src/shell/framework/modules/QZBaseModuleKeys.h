/*
 * Defines the modules' keys once, as character arrays that serve both as text at run time and as
 * template arguments of ModuleRecord.
 */
#pragma once

/// What the modules are called in notices, language files and the cache.
namespace QZBaseModuleKeys {

// Being inline, each array has one address in the whole program, so ModuleRecord with the same key
// is one type everywhere.
inline constexpr char QZBase[] = "QZBase";
inline constexpr char QZAdvertisement[] = "QZAdvertisement";
inline constexpr char QZAnalytics[] = "QZAnalytics";
inline constexpr char QZCrosspromotion3[] = "QZCrosspromotion3";
inline constexpr char QZUpdater[] = "QZUpdater";
inline constexpr char QZWeChat[] = "QZWeChat";
inline constexpr char QZGameSettings[] = "QZGameSettings";
inline constexpr char QZMyCenter[] = "QZMyCenter";
inline constexpr char QZReferral2[] = "QZReferral2";
inline constexpr char QZPartner[] = "QZPartner";
inline constexpr char QZPermissions[] = "QZPermissions";
inline constexpr char QZPushNotifications[] = "QZPushNotifications";

} // namespace QZBaseModuleKeys
