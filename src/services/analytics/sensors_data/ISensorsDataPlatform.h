#pragma once

#include <memory>
#include <optional>
#include <string>

/// The way to the SensorsData SDK on one platform. Parameters are the JSON text of an event's dictionary, or none.
class ISensorsDataPlatform {
public:
    using Json = std::optional<std::string>;

    virtual ~ISensorsDataPlatform() = default;

    virtual void Initialize(const std::string& appName, const std::string& platform, const std::string& serverURL,
                            bool enableDebugging) = 0;
    virtual void EnableDataCollect() = 0;
    virtual void LogEvent(const std::string& eventName, const Json& parametersJSON) = 0;
    virtual void StartTimeTrackingEvent(const std::string& eventName) = 0;
    virtual void StopTimeTrackingEvent(const std::string& eventName, const Json& parametersJSON) = 0;
    virtual void Login(const std::string& userId, const Json& parametersJSON) = 0;
    virtual void SetUserPropertiesOnce(const std::string& parametersJSON) = 0;
    virtual void SetUserProperties(const std::string& parametersJSON) = 0;
    virtual void SetDynamicSuperProperties(const std::string& parametersJSON) = 0;
    virtual void Logout() = 0;
    virtual std::string GetDistinctId() = 0;
    virtual std::string GetAnonymousId() = 0;

    /// Android's or iPhone's; none on other platforms.
    static std::unique_ptr<ISensorsDataPlatform> ForThisDevice();
};

/// The Android plug-in's switch for the SDK's debug mode, which it keeps for the next start.
namespace SensorsDataAndroidTestModeHelper {

inline constexpr char PluginClass[] = "com.kestova.sensorsdata.QZAnalyticsSensorsDataTestModeHelper";

void SaveTestModeEnabledData(bool testModeEnabled);

} // namespace SensorsDataAndroidTestModeHelper

/// The channel ids that an Android package carries for each of its stores.
namespace QZAnalyticsAndroidMultipleChannelsHelper {

std::string GetMainChannelID();
std::string GetSubChannelID();

} // namespace QZAnalyticsAndroidMultipleChannelsHelper
