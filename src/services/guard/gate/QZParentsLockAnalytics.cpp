/*
 * Connects each kind of gate to its analytics service: Init fills the two log functions of the
 * base class, and while these are empty its Send methods drop the events silently.
 */
#include "services/guard/gate/QZParentsLockAnalytics.h"

#include "services/analytics/QZAnalytics.h"

namespace {

// service is captured by value, as the functions outlive this call.
void BindTo(QZParentsLockAnalyticsBase& helper, AnalyticsService service) {
    helper.LogEvent = [service](std::string_view name) { QZAnalytics::Report(service, name); };
    helper.LogEventWithParams = [service](std::string_view name, const QZAnalyticsParameters& parameters) {
        QZAnalytics::Report(service, name, parameters);
    };
}

} // namespace

void QZParentsLockAnalyticsBase::TriggerAnalyticsFailedEvent(const std::string& data) {
    Send(ParentsLockFail(), {{ParentsLockFailedParameterName, data}});
}

void QZParentsLockAnalyticsGlobal::Init() {
    BindTo(*this, AnalyticsService::StagioAnalytics);
}

void QZParentsLockAnalyticsCnEasy::Init() {
    BindTo(*this, AnalyticsService::SensorsData);
}

void QZParentsLockAnalyticsCnHard::Init() {
    BindTo(*this, AnalyticsService::SensorsData);
}

void QZParentsLockAnalyticsCnEasy::TriggerAnalyticsAccessEvent(const std::string& accessPoint) const {
    if (!accessPoint.empty()) Send(ParentsLockAccessPoint, {{ParentsLockAccessPointParameterName, accessPoint}});
}

std::string QZParentsLockAnalyticsCnEasy::FailedTimeLabel(unsigned count) {
    // Each threshold is the highest count of its label, and the first one not below count wins.
    // For 4, the thresholds 0 and 3 are too low and 6 gives "4-6"; 10 passes all four and falls
    // through to "10+".
    constexpr std::array<unsigned, 4> Thresholds{0, 3, 6, 9};
    constexpr std::array<const char*, 5> Labels{"0", "1-3", "4-6", "7-9", "10+"};
    for (std::size_t i = 0; i < Thresholds.size(); ++i)
        if (Thresholds[i] >= count) return Labels[i];
    return Labels.back();
}

void QZParentsLockAnalyticsCnEasy::TriggerAnalyticsFailedEvent(unsigned count) const {
    Send(ParentsLockFail(), {{ParentsLockFailedParameterName, FailedTimeLabel(count)}});
}
