/*
 * Drives the Mixpanel client library: events, timed events and super properties go out through a
 * plug-in, with values turned into Data and then JSON. Initialize must run first; it sets the
 * tokens, prepares the opt-out request, starts the client and follows test mode. Until
 * isInitialized is set the tracking calls do nothing, and isActualTrackEnabled is checked again
 * before an event is sent. OptOut asks the backend first, and HandleOnOptOutResult shuts the
 * client down and stores the choice only if that succeeds.
 */
#include "services/analytics/backends/MixpanelAnalyticsManager.h"

#include "common/events/FrameworkEvents.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Preferences.h"
#include "services/analytics/QZAnalyticsLogger.h"
#include "services/analytics/QZAnalyticsPrefs.h"
#include "services/analytics/QZAnalyticsRuntimeUtils.h"
#include "services/analytics/QZAnalyticsTestMode.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/data/QZBaseUIS.h"

namespace {

using Manager = MixpanelAnalyticsManager;

/// The Mixpanel client library, which the device profile answers here.
constexpr Plugin Client("Mixpanel");

std::string DebugAppToken() {
    return std::string(Trim(Settings::Get("analytics.mixpanel.debugToken").TextOr()));
}

} // namespace

// Both ids are needed, and an empty one gives no request. The log names the distinct id but not
// the project token.
std::optional<QZWebRequest::PostRequestConfiguration> MixpanelOptOutHandler::GetPostRequestConfig() const {
    if (projectToken.empty() || distinctID.empty()) {
        QZAnalyticsLogger::Log(ClassNameText, "Mixpanel's _projectToken or _distinctID is empty.");
        return std::nullopt;
    }
    const std::string body = Json::Write(Data::Map({{"distinctId", distinctID}, {"projectToken", projectToken}}));
    QZAnalyticsLogger::Log(ClassNameText, "Trying to opt out with data is: " + distinctID);
    return QZWebRequest::PostRequestConfiguration(QZBaseUIS::GetRegionBasedUrl() + OptOutURL, body, "application/json");
}

// Numbers and bools stay as they are, and a collection is converted member by member, so nested
// lists keep their shape. A colour becomes an object with the members r, g, b and a.
Data MixpanelAnalyticsManager::ConvertValue(const QZAnalyticsValue& value) {
    using Kind = QZAnalyticsValue::Kind;
    switch (value.GetKind()) {
    case Kind::Number:
    case Kind::Bool: return value.Plain();
    case Kind::Date: return value.Date().Format("%Y-%m-%dT%H:%M:%S");
    case Kind::Colour: {
        const Data& channels = value.Plain();
        return Data::Map({{"r", channels[0]}, {"g", channels[1]}, {"b", channels[2]}, {"a", channels[3]}});
    }
    case Kind::Collection: {
        Data list = Data::List();
        for (const QZAnalyticsValue& element : value.Elements()) list.Add(ConvertValue(element));
        return list;
    }
    // Texts, long numbers, ready JSON and null all end up as text here: 5000000000 goes out as a
    // string of digits, ready JSON as a string rather than an object, and null as an empty string.
    default: return value.ToString();
    }
}

Data MixpanelAnalyticsManager::ConvertParameters(const QZAnalyticsParameters& parameters) {
    Data map = Data::Map();
    for (const auto& [key, value] : parameters) map.Set(key, ConvertValue(value));
    return map;
}

void MixpanelAnalyticsManager::Log(std::string_view message) const {
    QZAnalyticsLogger::Log(ClassNameText, message);
}

void MixpanelAnalyticsManager::Initialize() {
    isOptedOut = QZAnalyticsPrefs::IsSet(QZAnalyticsPrefs::MixpanelOptedOut);
    // The opt-out flag is read again on each call, while the rest is skipped once it has
    // succeeded. With isActualTrackEnabled off nothing is started.
    if (isInitialized || isOptedOut || !isActualTrackEnabled) return;

    appToken = std::string(Trim(QZBase::Instance()->RuntimeCoreData().analyticsInformationData.mixpanelToken));
    // The tokens are the client's secrets, so they are not logged.
    Client.Call("Configure", {appToken, DebugAppToken()});
    // Whitespace was trimmed above, so a blank token counts as empty. The manager then stays off,
    // and with no opt-out handler made, OptOut reports failure.
    if (appToken.empty()) return Log("Mixpanel's TOKEN is empty.");

    mixpanelOptOutHandler = std::make_unique<MixpanelOptOutHandler>(
        appToken, Client.Call("DistinctId").TextOr(Device::Profile().identifier));
    Client.Call("Start");
    // Applies the present state by hand, since the event only brings later changes.
    HandleOnTestModeToggled(QZAnalyticsTestMode::IsEnabled());
    QZBaseEventAggregator::GetEvent<OnTestModeToggledEvent>().Subscribe(this, &Manager::HandleOnTestModeToggled);
    isInitialized = true;
}

void MixpanelAnalyticsManager::HandleOnTestModeToggled(bool isEnabled) {
    Log(fmt::format("Toggling Mixpanel debugging to: {}", isEnabled));
    Client.Call("SetShowDebug", {isEnabled ? "true" : "false"});
    // Debugging and the flush interval change together, so leaving test mode also brings back
    // FlushInterval.
    const float interval = isEnabled ? DebugFlushInterval : FlushInterval;
    Client.Call("SetFlushInterval", {fmt::format("{}", interval)});
    Log(fmt::format("Mixpanel Flush Interval set to: {}", interval));
}

void MixpanelAnalyticsManager::LogEvent(std::string_view eventName) {
    if (!isInitialized) return;
    Log(fmt::format("Logging Event: {}", eventName));
    if (isActualTrackEnabled) Client.Call("Track", {std::string(eventName)});
}

void MixpanelAnalyticsManager::LogEvent(std::string_view eventName, const QZAnalyticsParameters& parameters) {
    if (!isInitialized) return;
    Log(fmt::format("Logging Event: {} with parameters: {}", eventName,
                    QZAnalyticsRuntimeUtils::DictionaryToJSONString(parameters)));
    if (isActualTrackEnabled)
        Client.Call("Track", {std::string(eventName), Json::Write(ConvertParameters(parameters))});
}

void MixpanelAnalyticsManager::StartTimedEvent(std::string_view eventName) {
    if (!isInitialized) return;
    Log(fmt::format("Starting Timed Event: {}", eventName));
    if (isActualTrackEnabled) Client.Call("StartTimedEvent", {std::string(eventName)});
}

// Stopping is an ordinary Track of the same name: Mixpanel adds the duration itself when a timer
// was started for that event. ClearTimedEvent is the way to drop a timer without sending anything.
void MixpanelAnalyticsManager::StopTimedEvent(std::string_view eventName) {
    if (!isInitialized) return;
    Log(fmt::format("Stopping Time Tracking Event: {}", eventName));
    if (isActualTrackEnabled) Client.Call("Track", {std::string(eventName)});
}

void MixpanelAnalyticsManager::ClearTimedEvent(std::string_view eventName) {
    if (!isInitialized) return;
    Log(fmt::format("Clear Time Tracking Event: {}", eventName));
    if (isActualTrackEnabled) Client.Call("ClearTimedEvent", {std::string(eventName)});
}

void MixpanelAnalyticsManager::ClearAllCurrentTimeEvents() {
    if (!isInitialized) return;
    Log("Clear All Current Time Tracking Events");
    if (isActualTrackEnabled) Client.Call("ClearTimedEvents");
}

void MixpanelAnalyticsManager::RegisterSuperPropertyOnce(std::string_view name, const QZAnalyticsValue& value) {
    if (!isInitialized) return;
    Log(fmt::format("Registering Super Property Once {} : {}", name, value.ToString()));
    Client.Call("RegisterOnce", {std::string(name), Json::Write(ConvertValue(value))});
}

void MixpanelAnalyticsManager::RegisterSuperProperty(std::string_view name, const QZAnalyticsValue& value) {
    if (!isInitialized) return;
    Log(fmt::format("Registering Super Property: {} : {}", name, value.ToString()));
    Client.Call("Register", {std::string(name), Json::Write(ConvertValue(value))});
}

void MixpanelAnalyticsManager::UnregisterSuperProperty(std::string_view name) {
    if (!isInitialized) return;
    Log(fmt::format("Unregistering Super Property: {}", name));
    Client.Call("Unregister", {std::string(name)});
}

// A user who is already opted out causes no event at all. Otherwise the outcome is raised as
// OnOptOutFailed or OnOptOutSucceed, and at once as a failure when no handler exists.
void MixpanelAnalyticsManager::OptOut() {
    if (isOptedOut) return;
    if (!mixpanelOptOutHandler) {
        Log("MixpanelOptOutHandler is null.");
        OnOptOutFailed.Raise(this);
        return;
    }
    mixpanelOptOutHandler->OptOut({this, &Manager::HandleOnOptOutResult});
}

// A failure leaves tracking running and keeps the handler for another try.
void MixpanelAnalyticsManager::HandleOnOptOutResult(bool success) {
    if (!success) {
        OnOptOutFailed.Raise(this);
        return;
    }
    Log("Opt out success");
    // Opting out goes first, while the client is still enabled, and disabling follows.
    Client.Call("OptOutTracking");
    Client.Call("Disable");
    isInitialized = false;
    isOptedOut = true;
    // Stored and saved before the event is raised; the next Initialize reads it and returns early.
    Preferences::SetInt(QZAnalyticsPrefs::MixpanelOptedOut, 1);
    Preferences::Save();
    OnOptOutSucceed.Raise(this);
    // Last: this ends the handler that is calling.
    mixpanelOptOutHandler.reset();
}
