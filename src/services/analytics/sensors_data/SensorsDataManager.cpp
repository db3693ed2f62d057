/*
 * Passes analytics events and user data to the SensorsData plug-in, holding events back until
 * collection is allowed. Initialize picks the platform and server, then EnableDataCollect opens
 * the gate, starts draining the cache and fetches the backend's channel. LogEvent queues while the
 * gate is shut or the cache still holds something; the drain uses LogCachedEvent, which goes
 * straight to the platform. Timed events and user calls made too early are dropped instead of
 * queued. On a device without a platform the same steps run, but nothing is sent beyond the log.
 */
#include "services/analytics/sensors_data/SensorsDataManager.h"

#include "engine/device/Device.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/QZAnalyticsLogger.h"
#include "services/analytics/QZAnalyticsRuntimeUtils.h"
#include "services/analytics/QZAnalyticsTestMode.h"
#include "shell/framework/QZBase.h"

namespace {

using QZAnalyticsRuntimeUtils::DictionaryToJSONString;

void Write(std::string_view message) {
    QZAnalyticsLogger::Log(SensorsDataManager::ClassName, message);
}

struct CacheState {
    std::deque<QZAnalyticsEventsCacher::CachedEvent> events;
    Pending sendCachedEventTask;
};

// The queue lives outside the manager, shared by the cacher's functions and the drain routine, and
// MustCache reads it to decide where a new event goes.
PerRun<CacheState> cache;

// Sends one event, waits, and looks again, so events added during a wait join the same run. Three
// waiting events go out at about 0, 0.1 and 0.2 seconds; the routine ends after one more wait. An
// event logged in that last wait finds the queue empty and is sent directly.
Routine SendCachedEventsRoutine() {
    while (!cache->events.empty()) {
        QZAnalyticsEventsCacher::LogEvent();
        co_await RealSeconds{QZAnalyticsEventsCacher::SendingEventInterval};
    }
}

// Text made up of spaces counts as missing, just like an empty string.
bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

} // namespace

const std::deque<QZAnalyticsEventsCacher::CachedEvent>& QZAnalyticsEventsCacher::CachedEvents() {
    return cache->events;
}

void QZAnalyticsEventsCacher::AddEventToCacheWithoutParameters(std::string eventName) {
    cache->events.push_back({std::move(eventName), std::nullopt});
}

void QZAnalyticsEventsCacher::AddEventToCacheWithParameters(std::string eventName, QZAnalyticsParameters parameters) {
    cache->events.push_back({std::move(eventName), std::move(parameters)});
}

void QZAnalyticsEventsCacher::SendCachedEvents() {
    // A second drain alongside the first would halve the spacing between events, so a call during
    // a run does nothing.
    if (cache->sendCachedEventTask) return;
    cache->sendCachedEventTask = RunRoutine(nullptr, SendCachedEventsRoutine());
}

void QZAnalyticsEventsCacher::LogEvent() {
    if (cache->events.empty()) return;
    // A copy, so the event's name and parameters don't depend on the queue's front while they are
    // being sent.
    const CachedEvent event = cache->events.front();
    SensorsDataManager& sensorsData = QZAnalytics::Instance().SensorsData();
    // An event logged with an empty dictionary still has parameters here and takes the first
    // branch; only an event logged without a dictionary takes the second.
    if (event.EventParameters)
        sensorsData.LogCachedEvent(event.EventName, *event.EventParameters);
    else
        sensorsData.LogCachedEvent(event.EventName);
    // Dropped after sending, so the queue isn't empty during the send and anything logged
    // meanwhile still lines up behind this event.
    cache->events.pop_front();
}

// With a blank app name or server address it stops before setting the flag. EnableDataCollect then
// does nothing and events stay in the cache, but a later call may try again. A device without a
// platform still counts as initialized.
void SensorsDataManager::Initialize() {
    if (isInitialized) return;
    platform = ISensorsDataPlatform::ForThisDevice();

    const QZBaseRuntimeCoreData& runtime = QZBase::Instance()->RuntimeCoreData();
    const AnalyticsInformationData& record = runtime.analyticsInformationData;
    const std::string& appName = record.sensorsDataAppName;
    const std::string& platformName = runtime.buildInformationData.platform;
    // Test mode decides both the server address and the debug switch handed to the SDK, so test
    // events go to the debug server.
    const bool isDebugging = QZAnalyticsTestMode::IsEnabled();
    const std::string& serverURL =
        isDebugging ? record.sensorsDataDebugServerURL : record.sensorsDataProductionServerURL;

    if (IsBlank(appName) || IsBlank(serverURL)) {
        QZAnalyticsLogger::LogError(ClassName,
                                    "App Name or Server URL not set for Sensors Data, won't finish initialization.");
        return;
    }
    Write(fmt::format("Initializing - App Name: {}, Platform: {}, Server URL: {}, Debugging Enabled: {}", appName,
                      platformName, serverURL, isDebugging));
    if (platform) platform->Initialize(appName, platformName, serverURL, isDebugging);
    isInitialized = true;
}

// Needs a successful Initialize; otherwise it returns without raising the event. Passing false
// just reports the refusal: the flag isn't touched and the cache is kept.
void SensorsDataManager::EnableDataCollect(bool enable) {
    if (!isInitialized) return;
    if (enable) {
        // Must be set before the calls below: SetUserChannelIDOnce would be ignored without it,
        // and the channel fetch would be sent with an empty distinct id.
        isDataCollectionEnabled = true;
        Write("Data collect is enabled.");
        if (platform) platform->EnableDataCollect();
        QZAnalyticsEventsCacher::SendCachedEvents();
        SetUserChannelIDOnce();
        backendData.Initialize();
    } else {
        Write("Data collect is disabled, will not send events to Sensors Data dashboard.");
    }
    OnDataCollectionEnabled.Raise(enable);
}

// The second condition keeps the order after collection starts. With A and B still waiting, a new
// C is queued behind them instead of overtaking them.
bool SensorsDataManager::MustCache() const {
    return !isDataCollectionEnabled || !QZAnalyticsEventsCacher::CachedEvents().empty();
}

void SensorsDataManager::LogEvent(std::string_view eventName) {
    if (MustCache()) {
        Write(fmt::format("Adding Event To Cache: {}", eventName));
        QZAnalyticsEventsCacher::AddEventToCacheWithoutParameters(std::string(eventName));
        return;
    }
    Write(fmt::format("Logging Event: {}", eventName));
    if (platform) platform->LogEvent(std::string(eventName), std::nullopt);
}

void SensorsDataManager::LogEvent(std::string_view eventName, const QZAnalyticsParameters& parameters) {
    // Built ahead of the check because both log messages show it. The cache keeps the dictionary
    // itself, which LogCachedEvent turns into JSON again when its turn comes.
    const std::string json = DictionaryToJSONString(parameters);
    if (MustCache()) {
        Write(fmt::format("Adding Event To Cache: {} with parameters {}", eventName, json));
        QZAnalyticsEventsCacher::AddEventToCacheWithParameters(std::string(eventName), parameters);
        return;
    }
    Write(fmt::format("Logging Event: {} with parameters: {}", eventName, json));
    if (platform) platform->LogEvent(std::string(eventName), json);
}

// Must not consult MustCache: the event being sent is still at the front of the queue, so the
// check would put it back at the end and the drain would never finish.
void SensorsDataManager::LogCachedEvent(std::string_view eventName) {
    Write(fmt::format("Logging Cached Event: {}", eventName));
    if (platform) platform->LogEvent(std::string(eventName), std::nullopt);
}

void SensorsDataManager::LogCachedEvent(std::string_view eventName, const QZAnalyticsParameters& parameters) {
    const std::string json = DictionaryToJSONString(parameters);
    Write(fmt::format("Logging Event: {} with parameters: {}", eventName, json));
    if (platform) platform->LogEvent(std::string(eventName), json);
}

// A start dropped here isn't made up for later, even if its stop arrives after the cache has
// drained and is passed on.
void SensorsDataManager::StartTimedEvent(std::string_view eventName) {
    if (MustCache()) return Write(fmt::format("Doesn't Support Cache StartTimedEvent: {}", eventName));
    Write(fmt::format("Starting Timed Event: {}", eventName));
    if (platform) platform->StartTimeTrackingEvent(std::string(eventName));
}

void SensorsDataManager::StopTimedEvent(std::string_view eventName) {
    if (MustCache()) return Write(fmt::format("Doesn't Support Cache StopTimedEvent: {}", eventName));
    Write(fmt::format("Stopping Time Tracking Event: {}", eventName));
    if (platform) platform->StopTimeTrackingEvent(std::string(eventName), std::nullopt);
}

void SensorsDataManager::StopTimedEvent(std::string_view eventName, const QZAnalyticsParameters& parameters) {
    const std::string json = DictionaryToJSONString(parameters);
    if (MustCache())
        return Write(fmt::format("Doesn't Support Cache StopTimedEvent: {} with parameters {}", eventName, json));
    Write(fmt::format("Stopping Time Event: {} with parameters: {}", eventName, json));
    if (platform) platform->StopTimeTrackingEvent(std::string(eventName), json);
}

// A login before collection is enabled is lost, so callers have to repeat it afterwards;
// OnDataCollectionEnabled with true marks the moment.
void SensorsDataManager::Login(std::string_view userId) {
    if (!isDataCollectionEnabled) return;
    Write(fmt::format("Login: With userId {}", userId));
    if (platform) platform->Login(std::string(userId), std::nullopt);
}

void SensorsDataManager::Login(std::string_view userId, const QZAnalyticsParameters& parameters) {
    if (!isDataCollectionEnabled) return;
    const std::string json = DictionaryToJSONString(parameters);
    Write(fmt::format("Login: With userId {} with parameters: {}", userId, json));
    if (platform) platform->Login(std::string(userId), json);
}

void SensorsDataManager::SetUserPropertiesOnce(const QZAnalyticsParameters& parameters) {
    if (!isDataCollectionEnabled) return;
    const std::string json = DictionaryToJSONString(parameters);
    Write("Set User Properties Once With parameters: " + json);
    if (platform) platform->SetUserPropertiesOnce(json);
}

void SensorsDataManager::SetUserProperties(const QZAnalyticsParameters& parameters) {
    if (!isDataCollectionEnabled) return;
    const std::string json = DictionaryToJSONString(parameters);
    Write("Set User Properties With parameters: " + json);
    if (platform) platform->SetUserProperties(json);
}

void SensorsDataManager::SetDynamicSuperProperties(const QZAnalyticsParameters& parameters) {
    if (!isDataCollectionEnabled) return;
    const std::string json = DictionaryToJSONString(parameters);
    Write("Set Dynamic Super Properties With parameters: " + json);
    if (platform) platform->SetDynamicSuperProperties(json);
}

void SensorsDataManager::Logout() {
    if (!isDataCollectionEnabled) return;
    Write("Logout");
    if (platform) platform->Logout();
}

// Empty in two cases: while not collecting, and on a device without a platform.
std::string SensorsDataManager::GetDistinctId() {
    if (!isDataCollectionEnabled) return {};
    const std::string value = platform ? platform->GetDistinctId() : std::string();
    Write("Get DistinctId: " + value);
    return value;
}

std::string SensorsDataManager::GetAnonymousId() {
    if (!isDataCollectionEnabled) return {};
    const std::string value = platform ? platform->GetAnonymousId() : std::string();
    Write("Get AnonymousId: " + value);
    return value;
}

// Relies on the flag that EnableDataCollect has just set, as the ids it logs and the properties it
// sends are both gated by it. Outside Android both properties are still sent, as empty strings.
void SensorsDataManager::SetUserChannelIDOnce() {
    const std::string mainChannel = QZAnalyticsAndroidMultipleChannelsHelper::GetMainChannelID();
    const std::string subChannel = QZAnalyticsAndroidMultipleChannelsHelper::GetSubChannelID();
    Write(fmt::format("SetUserChannelIDOnce - DistinctId: {} AnonymousId: {}", GetDistinctId(), GetAnonymousId()));
    Write(fmt::format("SetUserChannelIDOnce - MainChannelID: {} SubChannelID: {}", mainChannel, subChannel));
    const bool isAndroid = Device::IsAndroid();
    SetUserPropertiesOnce({{SensorsDataEventConsts::MainChannelID, isAndroid ? mainChannel : ""},
                           {SensorsDataEventConsts::SubChannelID, isAndroid ? subChannel : ""}});
}
