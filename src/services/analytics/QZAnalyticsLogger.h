#pragma once

#include "services/analytics/QZAnalyticsValue.h"

/// The analytics module's voice in the framework's log: each line is tagged with the class that reports it.
namespace QZAnalyticsLogger {

void Log(std::string_view messengerName, std::string_view message);
/// In yellow.
void LogWarning(std::string_view messengerName, std::string_view message);
/// In red.
void LogError(std::string_view messengerName, std::string_view message);
/// "Message: EventName - Key = Value ..."
void LogEventMessage(std::string_view className, std::string_view message, std::string_view eventName,
                     const QZAnalyticsTextParameters& parameters = {});

} // namespace QZAnalyticsLogger
