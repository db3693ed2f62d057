/*
 * Puts a coloured class tag on each line before passing it to the framework's logger. Warnings and
 * errors colour their message too, while plain lines go through unchanged. The event form first
 * builds a single line from the message, the event name and the parameters, then takes the plain
 * route.
 */
#include "services/analytics/QZAnalyticsLogger.h"

#include "common/helpers/QZLogger.h"
#include "services/analytics/QZAnalyticsRuntimeUtils.h"

namespace {

std::string Tag(std::string_view messengerName) {
    return fmt::format("<color=lightblue>{}</color>", messengerName);
}

} // namespace

void QZAnalyticsLogger::Log(std::string_view messengerName, std::string_view message) {
    QZLogger::Log(Tag(messengerName), message);
}

void QZAnalyticsLogger::LogWarning(std::string_view messengerName, std::string_view message) {
    QZLogger::LogWarning(Tag(messengerName), fmt::format("<color=yellow>{}</color>", message));
}

void QZAnalyticsLogger::LogError(std::string_view messengerName, std::string_view message) {
    QZLogger::LogError(Tag(messengerName), fmt::format("<color=red>{}</color>", message));
}

void QZAnalyticsLogger::LogEventMessage(std::string_view className, std::string_view message,
                                        std::string_view eventName, const QZAnalyticsTextParameters& parameters) {
    // "Sent", "Tap" and Button = 2 give a line that begins "Sent: Tap" and ends with the pair.
    Log(className,
        fmt::format("{}: {} {}", message, eventName, QZAnalyticsRuntimeUtils::DictionaryToString(parameters)));
}
