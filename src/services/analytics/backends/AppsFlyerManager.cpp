/*
 * Runs the AppsFlyer SDK through a plug-in and asks a backend to erase the user's data on opt-out.
 * AppsFlyerManager::Initialize gets the platform's handler, reads the app id and key, prepares the
 * opt-out request and only then starts the SDK. Events pass from the manager to the handler and on
 * to the SDK as JSON. The answer to OptOut comes back to HandleOnOptOutResult, which on success
 * stops the SDK and stores the choice, so that a later Initialize starts nothing.
 */
#include "services/analytics/backends/AppsFlyerManager.h"

#include "common/events/FrameworkEvents.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Preferences.h"
#include "services/analytics/QZAnalyticsLogger.h"
#include "services/analytics/QZAnalyticsPrefs.h"
#include "services/analytics/QZAnalyticsTestMode.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/data/QZBaseUIS.h"

namespace {

/// The AppsFlyer SDK, which the device profile answers here.
constexpr Plugin SDK("AppsFlyer");

Ref<AppsFlyerSDKHandler>& CurrentHandler() {
    return ExistingSingleton<AppsFlyerSDKHandler>();
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

void AppsFlyerSDKHandler::Describe(Type<AppsFlyerSDKHandler>& type) {
    // The SDK's messages arrive by these names.
    type.Base<Component>()
        .Action("onConversionDataSuccess", &AppsFlyerSDKHandler::onConversionDataSuccess)
        .Action("onConversionDataFail", &AppsFlyerSDKHandler::onConversionDataFail)
        .Action("onAppOpenAttribution", &AppsFlyerSDKHandler::onAppOpenAttribution)
        .Action("onAppOpenAttributionFailure", &AppsFlyerSDKHandler::onAppOpenAttributionFailure);
}

void AppsFlyerSDKHandlerAndroid::Describe(Type<AppsFlyerSDKHandlerAndroid>& type) {
    type.Base<AppsFlyerSDKHandler>();
}

void AppsFlyerSDKHandlerIOS::Describe(Type<AppsFlyerSDKHandlerIOS>& type) {
    type.Base<AppsFlyerSDKHandler>();
}

// The local handler is a reference to the shared slot, so the assignment below fills it for later
// calls, which return early and so do not initialize or subscribe twice. On other platforms the
// slot stays empty and the caller gets a null Ref.
Ref<AppsFlyerSDKHandler> AppsFlyerSDKHandler::CreateSDKHandlerForPlatform() {
    Ref<AppsFlyerSDKHandler>& handler = CurrentHandler();
    if (handler) return handler;
    if (Device::IsAndroid())
        handler = Object::Create("AppsFlyerSDKHandler")->Add<AppsFlyerSDKHandlerAndroid>();
    else if (Device::IsIOS())
        handler = Object::Create("AppsFlyerSDKHandlerIOS")->Add<AppsFlyerSDKHandlerIOS>();
    if (handler) handler->Initialize();
    return handler;
}

void AppsFlyerSDKHandler::Initialize() {
    Self()->KeepAcrossScenes();
    QZBaseEventAggregator::GetEvent<OnTestModeToggledEvent>().Subscribe(this,
                                                                        &AppsFlyerSDKHandler::HandleOnTestModeToggled);
    // The event brings only later changes, so the current state is applied once by hand.
    HandleOnTestModeToggled(QZAnalyticsTestMode::IsEnabled());
}

void AppsFlyerSDKHandler::HandleOnTestModeToggled(bool isEnabled) {
    QZAnalyticsLogger::Log(ClassNameText, fmt::format("Toggling logging to: {}", isEnabled));
    SDK.Call("setIsDebug", {Flag(isEnabled)});
}

std::string AppsFlyerSDKHandler::GetAppsFlyerID() const {
    return SDK.Call("getAppsFlyerId").TextOr(Device::Profile().identifier);
}

void AppsFlyerSDKHandler::StartSDK(const std::string& devKey, const std::string& appId) {
    QZAnalyticsLogger::Log(ClassNameText, "Initializing AppsFlyer with app id: " + appId);
    SDK.Call("initSDK", {devKey, appId, Self()->Name()});
    // The platform's settings go in between init and start, so on Android the IMEI setting is made
    // before the SDK starts.
    PlatformSpecificSetup();
    SDK.Call("startSDK");
}

void AppsFlyerSDKHandlerAndroid::PlatformSpecificSetup() {
    SDK.Call("setCollectIMEI", {"false"});
}

void AppsFlyerSDKHandler::LogEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters) {
    Data map = Data::Map();
    for (const auto& [key, value] : parameters) map.Set(key, value);
    SDK.Call("sendEvent", {std::string(eventName), Json::Write(map)});
    QZAnalyticsLogger::LogEventMessage(ClassNameText, "Logging Event", eventName, parameters);
}

void AppsFlyerSDKHandler::StopSDK() {
    SDK.Call("stopSDK", {"true"});
    // The slot is cleared before the object is destroyed, so a later CreateSDKHandlerForPlatform
    // makes a new handler. The comparison leaves the slot alone if it holds another one.
    if (CurrentHandler() == this) CurrentHandler() = nullptr;
    Self()->Destroy();
}

void AppsFlyerSDKHandler::onConversionDataSuccess(const std::string& data) {
    QZAnalyticsLogger::Log(ClassNameText, "onConversionDataSuccess: " + data);
}

void AppsFlyerSDKHandler::onConversionDataFail(const std::string& error) {
    QZAnalyticsLogger::Log(ClassNameText, "onConversionDataFail: " + error);
}

void AppsFlyerSDKHandler::onAppOpenAttribution(const std::string& data) {
    QZAnalyticsLogger::Log(ClassNameText, "onAppOpenAttribution: " + data);
}

void AppsFlyerSDKHandler::onAppOpenAttributionFailure(const std::string& error) {
    QZAnalyticsLogger::Log(ClassNameText, "onAppOpenAttributionFailure: " + error);
}

// All three texts are required, and a single empty one gives no request. The API token goes into
// the body but is left out of the log.
std::optional<QZWebRequest::PostRequestConfiguration> AppsFlyerOptOutHandler::GetPostRequestConfig() const {
    if (appsFlyerId.empty() || appID.empty() || apiToken.empty()) {
        QZAnalyticsLogger::Log(ClassNameText, "AppsFlyer id, _appID or _apiToken is empty.");
        return std::nullopt;
    }
    // On iOS the property id carries a prefix, so 123456789 becomes id123456789; elsewhere the app
    // id is used as it is.
    const std::string propertyId = Device::IsIOS() ? "id" + appID : appID;
    const std::string body =
        Json::Write(Data::Map({{"identityValue", appsFlyerId}, {"propertyId", propertyId}, {"apiToken", apiToken}}));
    QZAnalyticsLogger::Log(ClassNameText,
                           fmt::format("Trying to opt out with data is: {} {}", appsFlyerId, propertyId));
    return QZWebRequest::PostRequestConfiguration(QZBaseUIS::GetRegionBasedUrl() + OptOutURL, body, "application/json");
}

void AppsFlyerManager::Initialize() {
    isOptedOut = QZAnalyticsPrefs::IsSet(QZAnalyticsPrefs::AppsFlyerOptedOut);
    if (isInitialized || isOptedOut) return;
    sdkHandler = AppsFlyerSDKHandler::CreateSDKHandlerForPlatform();
    if (!sdkHandler) return;

    const AnalyticsInformationData& record = QZBase::Instance()->RuntimeCoreData().analyticsInformationData;
    appId = std::string(Trim(record.appsFlyerAppId));
    const std::string apiKey(Trim(record.appsFlyerAPIKey));
    if (appId.empty() || apiKey.empty()) return QZAnalyticsLogger::Log(ClassNameText, "_appID or _apiKey is empty.");

    // The erasure request uses the record's API key, while the key that starts the SDK comes from
    // the settings.
    appsFlyerOptOutHandler = std::make_unique<AppsFlyerOptOutHandler>(sdkHandler->GetAppsFlyerID(), appId, apiKey);
    sdkHandler->StartSDK(std::string(Trim(Settings::Get("analytics.appsFlyer.devKey").TextOr())), appId);
    isInitialized = true;
}

void AppsFlyerManager::LogEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters) {
    if (isInitialized && sdkHandler) sdkHandler->LogEvent(eventName, parameters);
}

// Returns without raising an event if the user is opted out already. The opt-out handler is null
// until Initialize has found both an app id and an API key; without it the failure is raised at
// once.
void AppsFlyerManager::OptOut() {
    if (isOptedOut) return;
    if (!appsFlyerOptOutHandler) {
        QZAnalyticsLogger::Log(ClassNameText, "AppsFlyerOptOutHandler is null.");
        OnOptOutFailed.Raise(this);
        return;
    }
    appsFlyerOptOutHandler->OptOut({this, &AppsFlyerManager::HandleOnOptOutResult});
}

// A failure changes no state, so the handler stays and OptOut can be called again.
void AppsFlyerManager::HandleOnOptOutResult(bool success) {
    if (!success) {
        OnOptOutFailed.Raise(this);
        return;
    }
    QZAnalyticsLogger::Log(ClassNameText, "Opt out success");
    // The member is emptied before StopSDK runs, so the manager keeps no Ref to an object being
    // destroyed.
    if (sdkHandler) std::exchange(sdkHandler, {})->StopSDK();
    isOptedOut = true;
    isInitialized = false;
    // Saved before listeners hear of it, so that IsOptedOut and the stored choice already agree
    // when they run.
    Preferences::SetInt(QZAnalyticsPrefs::AppsFlyerOptedOut, 1);
    Preferences::Save();
    OnOptOutSucceed.Raise(this);
    // Last: this ends the handler that is calling.
    appsFlyerOptOutHandler.reset();
}
