/*
 * Holds the names and helpers with which the connection code reports to analytics. An event name
 * goes to LogEvent directly, or through LogDurationEvent or LogErrorEvent, which add the matching
 * parameters. The names are sent as they are written here, so changing one changes what the
 * analytics services receive.
 */
#pragma once

#include "common/helpers/ModuleLog.h"
#include "engine/data/Data.h"

constexpr ModuleLog QZBaseConnectionLogger(std::string_view messengerName) {
    return {"#58DB8F", messengerName};
}

namespace QZBaseConnectionAnalyticsEvents {

inline constexpr char ConnectionDurationEvent[] = "ConnectionDuration";
inline constexpr char ConnectionScreenVisibleDurationEvent[] = "ConnectionScreenVisibleDuration";
inline constexpr char ConnectionScreenNotSeenEvent[] = "ConnectionScreenNotSeenEvent";
inline constexpr char ConnectionToQZBackendDurationEvent[] = "ConnectionToQZBackendDuration";
inline constexpr char ConnectionToQZBackendFailedPopupEvent[] = "ConnectionToQZBackendFailedPopup";
inline constexpr char ConnectionToQZBackendFailedPopupPerSessionEvent[] = "ConnectionToQZBackendFailedPopupPerSession";
inline constexpr char ConnectionToQZBackendErrorEvent[] = "ConnectionToQZBackendError";
/// Follows a module's key.
inline constexpr char ModuleConnectionDurationEvent[] = "_ConnectionDuration";
inline constexpr char ConnectionGenericErrorEvent[] = "ConnectionGenericError";
inline constexpr char ConnectionModuleFailedToLaunchOnline[] = "ConnectionModuleFailedToLaunchOnline";
inline constexpr char ConnectionOfflineModeSelectedEvent[] = "ConnectionOfflineModeSelected";
inline constexpr char ConnectionStateCheckEvent[] = "ConnectionState";

// The two duration parameters go out together from LogDurationEvent: this one has the capped
// seconds, the next the segment's text.
inline constexpr char DurationParam[] = "Connection_Duration";
inline constexpr char DurationSegmentParam[] = "Connection_DurationSegment";
inline constexpr char ErrorParam[] = "Connection_Error";
inline constexpr char PopupCountParam[] = "Connection_PopupCount";
inline constexpr char ConnectionStateCheckTypeParam[] = "ConnectionCheckType";
// Carries the class names of the modules that are not online, joined by commas, or
// ConnectionStateAllDoneValue when there are none.
inline constexpr char ConnectionStateUnfinishedModuleParam[] = "ConnectionUnfinishedModule";
inline constexpr char ConnectionStateAllDoneValue[] = "None";

} // namespace QZBaseConnectionAnalyticsEvents

namespace QZBaseConnectionUtilities {

int GetClampedDuration(int seconds);
/// Such as "3s - 6s".
std::string GetDurationSegment(int seconds);

} // namespace QZBaseConnectionUtilities

/// Reports how the start-up's connection went.
namespace QZBaseConnectionAnalyticsLogger {

// Null parameters, the default, send the event by its name alone.
void LogEvent(const std::string& eventName, const Data& parameters = {});
void LogDurationEvent(const std::string& eventName, int seconds);
// The error text is sent unchanged as ErrorParam.
void LogErrorEvent(const std::string& eventName, const std::string& error);

} // namespace QZBaseConnectionAnalyticsLogger
