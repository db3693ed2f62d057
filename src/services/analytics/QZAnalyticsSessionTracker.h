#pragma once

#include "engine/Prelude.h"

namespace QZAnalyticsEventConsts {
inline constexpr char SessionEndEventName[] = "SessionEnd";
inline constexpr char SessionEndParameterName[] = "Duration";
inline constexpr char QZAppStartEventName[] = "QZAppStart";
inline constexpr char QZIntroVideoFinishedEventName[] = "QZIntroVideoFinished";
inline constexpr char QZFrameworkLaunchedEventName[] = "QZFrameworkLaunched";
inline constexpr char QZSessionPausedEventName[] = "QZSessionPaused";
inline constexpr char QZSessionResumedEventName[] = "QZSessionResumed";
inline constexpr char QZMobileDataRestrictionStatusEventName[] = "QZMobileDataRestrictionStatus";
inline constexpr char QZMobileDataIsUnRestrictedParameterName[] = "QZMobileData_IsUnRestricted";
inline constexpr char QZMobileDataDeviceInformationParameterName[] = "QZMobileData_DeviceInformation";
inline constexpr char QZMobileDataDevice_Phone[] = "Phone";
inline constexpr char QZMobileDataDevice_Tablet[] = "Tablet";
} // namespace QZAnalyticsEventConsts

/// Reports the app's life: its start, the end of the intro, the framework's launch, pauses, resumes, and each
/// stretch of play that a pause ends.
class QZAnalyticsSessionTracker : public Component {
public:
    static constexpr std::string_view ClassName = "QZAnalyticsSessionTracker";
    /// Uninterrupted play after a resume before a pause counts as the end of a session.
    static constexpr float MinTimeDifferenceFromLastSessionTime = 30; // seconds

    static void Describe(Type<QZAnalyticsSessionTracker>& type);
    /// "45 seconds", "1 second".
    static std::string DurationText(int seconds);

    void Initialize();

    void OnAppPaused(bool paused) override;

private:
    void HandleOnIntroComplete();
    void HandleOnUtilitiesAndModulesLaunched();
    void HandleOnPause();
    void HandleOnResume();

    float currentPlayTime = 0;
    float lastSessionTime = 0;
};
