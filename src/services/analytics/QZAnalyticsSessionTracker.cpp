/*
 * Reports the app's start, the end of the intro, the framework's launch, and each pause and
 * resume. Initialize starts the play clock and binds two handlers that remove themselves when they
 * run. Pause and resume share two times: a resume sets both to now, and the next pause measures
 * from them to decide whether a session is recorded and how long it was. Each event goes to
 * SensorsData, and the mobile data status goes to StagioAnalytics as well.
 */
#include "services/analytics/QZAnalyticsSessionTracker.h"

#include "common/helpers/QZBaseHelpers.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/QZAnalyticsLogger.h"
#include "services/analytics/backends/StagioAnalyticsManager.h"
#include "services/analytics/sensors_data/SensorsDataManager.h"
#include "services/backend/device/QZReachability.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/proxies/QZBaseStarterProxyManager.h"

namespace {

using Tracker = QZAnalyticsSessionTracker;
namespace Consts = QZAnalyticsEventConsts;

void Write(std::string_view message) {
    QZAnalyticsLogger::Log(Tracker::ClassName, message);
}

SensorsDataManager& SensorsData() {
    return QZAnalytics::Instance().SensorsData();
}

// A second that has begun counts as a whole one: 12.1 becomes 13.
int RoundUp(float seconds) {
    return int(std::ceil(seconds));
}

} // namespace

void QZAnalyticsSessionTracker::Describe(Type<QZAnalyticsSessionTracker>& type) {
    type.Base<Component>();
}

std::string QZAnalyticsSessionTracker::DurationText(int seconds) {
    // The plural starts above one: "1 second", "2 seconds".
    return fmt::format("{} second{}", seconds, seconds > 1 ? "s" : "");
}

void QZAnalyticsSessionTracker::Initialize() {
    // The first session is measured from here, because no resume has set the clock yet.
    currentPlayTime = Time::RealNow();
    QZBaseStarterProxyManager::Instance().OnIntroComplete.Bind(this, &Tracker::HandleOnIntroComplete);
    QZBase::Instance()->OnUtilitiesAndModulesLaunched.Bind(this, &Tracker::HandleOnUtilitiesAndModulesLaunched);
    Write(Consts::QZAppStartEventName);
    SensorsData().LogEvent(Consts::QZAppStartEventName);
    Self()->KeepAcrossScenes();
}

void QZAnalyticsSessionTracker::HandleOnIntroComplete() {
    // Removed on the first call, so the end of the intro is reported once.
    QZBaseStarterProxyManager::Instance().OnIntroComplete.Remove(this, &Tracker::HandleOnIntroComplete);
    Write(Consts::QZIntroVideoFinishedEventName);
    SensorsData().LogEvent(Consts::QZIntroVideoFinishedEventName);
}

void QZAnalyticsSessionTracker::HandleOnUtilitiesAndModulesLaunched() {
    // Removed before reporting, so a later launch event does not send these again.
    QZBase::Instance()->OnUtilitiesAndModulesLaunched.Remove(this, &Tracker::HandleOnUtilitiesAndModulesLaunched);
    Write(Consts::QZFrameworkLaunchedEventName);
    SensorsData().LogEvent(Consts::QZFrameworkLaunchedEventName);

    // Any state other than Unrestricted is reported as false.
    const bool isUnrestricted =
        QZReachability::GetCellularDataState() == QZReachability::QZCellularDataState::Unrestricted;
    const char* device = QZBaseDeviceInformationHelper::IsTablet() ? Consts::QZMobileDataDevice_Tablet
                                                                   : Consts::QZMobileDataDevice_Phone;
    QZAnalyticsParameters parameters{{Consts::QZMobileDataIsUnRestrictedParameterName, isUnrestricted},
                                     {Consts::QZMobileDataDeviceInformationParameterName, device}};
    SensorsData().LogEvent(Consts::QZMobileDataRestrictionStatusEventName, parameters);
    QZAnalytics::Instance().StagioAnalytics().LogEvent(Consts::QZMobileDataRestrictionStatusEventName, parameters);
}

void QZAnalyticsSessionTracker::OnAppPaused(bool paused) {
    if (paused)
        HandleOnPause();
    else
        HandleOnResume();
}

void QZAnalyticsSessionTracker::HandleOnPause() {
    Write(Consts::QZSessionPausedEventName);
    SensorsData().LogEvent(Consts::QZSessionPausedEventName);
    const float now = Time::RealNow();
    // The check applies once lastSessionTime holds a positive time, which a resume writes. It
    // withholds just the session end; the paused event above has already been sent.
    if (lastSessionTime > 0 && now - lastSessionTime < MinTimeDifferenceFromLastSessionTime) {
        Write(fmt::format("Won't record session since time between the last session is too short ({})",
                          RoundUp(now - lastSessionTime)));
        return;
    }
    // After a resume at 100.0, a pause at 130.4 that passes the check above gives 30.4, reported
    // as 31 seconds.
    const int duration = RoundUp(now - currentPlayTime);
    Write("Session Ended. Uninterrupted play time: " + DurationText(duration));
    SensorsData().LogEvent(Consts::SessionEndEventName, {{Consts::SessionEndParameterName, duration}});
}

void QZAnalyticsSessionTracker::HandleOnResume() {
    // Both times restart together, so the time spent in the background is not counted as play
    // time.
    currentPlayTime = lastSessionTime = Time::RealNow();
    Write(Consts::QZSessionResumedEventName);
    SensorsData().LogEvent(Consts::QZSessionResumedEventName);
}
