/*
 * Sends connection events to two analytics services, Stagio and SensorsData, with the same name
 * and values. The duration and error variants build their parameters and pass them on to LogEvent.
 * Durations are sent both as a capped number and as a named segment.
 */
#include "services/backend/connection/QZBaseConnectionAnalyticsLogger.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/backends/StagioAnalyticsManager.h"
#include "services/analytics/sensors_data/SensorsDataManager.h"

using namespace QZBaseConnectionAnalyticsEvents;

namespace {

// Must stay in ascending order: the segment search stops at the first end that fits, and the last
// one is also the cap.
constexpr std::array SegmentEnds{3, 6, 10, 15, 20, 30, 45};

} // namespace

int QZBaseConnectionUtilities::GetClampedDuration(int seconds) {
    return std::min(seconds, SegmentEnds.back());
}

// An end belongs to the segment it closes: 3 gives "0s - 3s", 4 gives "3s - 6s" and 46 gives
// "45s+".
std::string QZBaseConnectionUtilities::GetDurationSegment(int seconds) {
    int start = 0;
    for (const int end : SegmentEnds) {
        if (seconds <= end) return fmt::format("{}s - {}s", start, end);
        start = end;
    }
    return fmt::format("{}s+", start);
}

void QZBaseConnectionAnalyticsLogger::LogEvent(const std::string& eventName, const Data& parameters) {
    QZAnalytics& analytics = QZAnalytics::Instance();
    if (parameters.IsNull()) {
        analytics.StagioAnalytics().LogEvent(eventName);
        analytics.SensorsData().LogEvent(eventName);
        return;
    }
    QZAnalyticsParameters values = ToAnalyticsParameters(parameters);
    analytics.StagioAnalytics().LogEvent(eventName, values);
    analytics.SensorsData().LogEvent(eventName, values);
}

// The segment comes from the uncapped seconds, so 45 and 60 are both sent as 45 but differ as "30s
// - 45s" and "45s+".
void QZBaseConnectionAnalyticsLogger::LogDurationEvent(const std::string& eventName, int seconds) {
    LogEvent(eventName, Data::Map({{DurationParam, QZBaseConnectionUtilities::GetClampedDuration(seconds)},
                                   {DurationSegmentParam, QZBaseConnectionUtilities::GetDurationSegment(seconds)}}));
}

void QZBaseConnectionAnalyticsLogger::LogErrorEvent(const std::string& eventName, const std::string& error) {
    LogEvent(eventName, Data::Map({{ErrorParam, error}}));
}
