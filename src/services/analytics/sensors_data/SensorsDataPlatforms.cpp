/*
 * Connects the analytics code to the native SensorsData plug-ins by calling their methods by name
 * with text arguments. ForThisDevice chooses the plug-in class for Android or iOS and wraps it in
 * one shared implementation, which is why both sides must offer the same method names. The channel
 * and test mode helpers bypass that object and call Android classes directly.
 */
#include "engine/Prelude.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "services/analytics/sensors_data/ISensorsDataPlatform.h"
#include "shell/framework/QZBase.h"

namespace {

/// The SDK behind the maker's plug-in, whose methods have the same names on both platforms.
class SensorsDataPluginPlatform final : public ISensorsDataPlatform {
public:
    explicit SensorsDataPluginPlatform(std::string_view pluginClass) : plugin(pluginClass) {}

    void Initialize(const std::string& appName, const std::string& platform, const std::string& serverURL,
                    bool enableDebugging) override {
        // The arguments travel as text, so the switch is spelled out as true or false for the
        // plug-in to read.
        plugin.Call("Initialize", {appName, platform, serverURL, enableDebugging ? "true" : "false"});
    }
    void EnableDataCollect() override { plugin.Call("EnableDataCollect"); }
    void LogEvent(const std::string& eventName, const Json& parametersJSON) override {
        // The plug-in has separate methods for events with and without properties. An empty
        // dictionary is still present as JSON and goes to TrackWithProperties; no value at all
        // goes to Track.
        if (parametersJSON)
            plugin.Call("TrackWithProperties", {eventName, *parametersJSON});
        else
            plugin.Call("Track", {eventName});
    }
    void StartTimeTrackingEvent(const std::string& eventName) override {
        plugin.Call("StartTimeTrackingEvent", {eventName});
    }
    void StopTimeTrackingEvent(const std::string& eventName, const Json& parametersJSON) override {
        // Chosen as in LogEvent, by whether JSON was given and not by whether it holds anything.
        if (parametersJSON)
            plugin.Call("StopTimeTrackingEventWithProperties", {eventName, *parametersJSON});
        else
            plugin.Call("StopTimeTrackingEvent", {eventName});
    }
    void Login(const std::string& userId, const Json& parametersJSON) override {
        if (parametersJSON)
            plugin.Call("LoginWithProperties", {userId, *parametersJSON});
        else
            plugin.Call("Login", {userId});
    }
    // Unlike for events and logins, the JSON is mandatory here and in the two setters below, so
    // there is no variant without it.
    void SetUserPropertiesOnce(const std::string& parametersJSON) override {
        plugin.Call("SetProfileOnce", {parametersJSON});
    }
    void SetUserProperties(const std::string& parametersJSON) override { plugin.Call("SetProfile", {parametersJSON}); }
    void SetDynamicSuperProperties(const std::string& parametersJSON) override {
        plugin.Call("SetDynamicSuperProperties", {parametersJSON});
    }
    void Logout() override { plugin.Call("Logout"); }
    std::string GetDistinctId() override { return plugin.Call("GetDistinctId").TextOr(); }
    std::string GetAnonymousId() override { return plugin.Call("GetAnonymousId").TextOr(); }

private:
    Plugin plugin;
};

// These names are looked up at run time, so renaming a native class without changing them here
// breaks the calls without any compile error.
constexpr char AndroidPluginClass[] = "com.kestova.sensorsdata.QZAnalyticsSensorsData";
constexpr char IOSPluginClass[] = "QZAnalyticsSensorsDataIOS";
constexpr Plugin AndroidUtils("com.kestova.qzanalytics.QZAnalyticsUtils");

// Builds the key from the build's platform name in capitals and the suffix: a platform of
// "Android" with "_MAINCHANNELID" asks for "ANDROID_MAINCHANNELID". The key in the package has to
// match this spelling.
std::string GetMetaData(const std::string& suffix) {
    const std::string platform = QZBase::Instance()->RuntimeCoreData().buildInformationData.platform;
    return AndroidUtils.Call("GetMetaData", {ToUpper(platform) + suffix}).TextOr();
}

} // namespace

// The caller owns the result and must check it for null before use, since devices other than
// Android and iOS get none.
std::unique_ptr<ISensorsDataPlatform> ISensorsDataPlatform::ForThisDevice() {
    if (Device::IsAndroid()) return std::make_unique<SensorsDataPluginPlatform>(AndroidPluginClass);
    if (Device::IsIOS()) return std::make_unique<SensorsDataPluginPlatform>(IOSPluginClass);
    return nullptr;
}

void SensorsDataAndroidTestModeHelper::SaveTestModeEnabledData(bool testModeEnabled) {
    // Reaches its own plug-in class without a platform object, so it doesn't depend on the manager
    // having been initialized.
    Plugin(PluginClass).Call("SaveTestModeEnabledData", {testModeEnabled ? "true" : "false"});
}

std::string QZAnalyticsAndroidMultipleChannelsHelper::GetMainChannelID() {
    return GetMetaData("_MAINCHANNELID");
}

std::string QZAnalyticsAndroidMultipleChannelsHelper::GetSubChannelID() {
    return GetMetaData("_SUBCHANNELID");
}
