#pragma once

#include "engine/Prelude.h"
#include "services/analytics/QZAnalyticsValue.h"
#include "services/analytics/sensors_data/ISensorsDataPlatform.h"
#include "services/analytics/sensors_data/SensorsDataBackendData.h"

/// The events that SensorsData keeps until it may collect, oldest first. Once it may, they are sent one by one, and
/// new events queue behind them, so that the service gets every event in the order in which it was logged.
namespace QZAnalyticsEventsCacher {

inline constexpr float SendingEventInterval = 0.1f; // seconds of real time

struct CachedEvent {
    std::string EventName;
    std::optional<QZAnalyticsParameters> EventParameters;
};

const std::deque<CachedEvent>& CachedEvents();
void AddEventToCacheWithoutParameters(std::string eventName);
void AddEventToCacheWithParameters(std::string eventName, QZAnalyticsParameters parameters);
/// Starts sending the cache, unless that is under way.
void SendCachedEvents();
/// Sends the oldest and drops it.
void LogEvent();

} // namespace QZAnalyticsEventsCacher

namespace SensorsDataEventConsts {
inline constexpr char MainChannelID[] = "MainChannelID";
inline constexpr char SubChannelID[] = "SubChannelID";
} // namespace SensorsDataEventConsts

/// Reports to SensorsData, the service for players in China. It may collect only once the backend has placed the
/// player there; until then every event waits in the cache.
class SensorsDataManager : public Tracked {
public:
    static constexpr std::string_view ClassName = "SensorsDataManager";

    void Initialize();
    /// Once, when the backend has said where the player is. Collection is never switched off again.
    void EnableDataCollect(bool enable);
    bool IsInitialized() const { return isInitialized; }
    bool IsDataCollectionEnabled() const { return isDataCollectionEnabled; }

    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, const QZAnalyticsParameters& parameters);
    /// For the cache alone: these skip the cache's rule.
    void LogCachedEvent(std::string_view eventName);
    void LogCachedEvent(std::string_view eventName, const QZAnalyticsParameters& parameters);
    // Timed events are dropped, not cached, while the cache's rule holds.
    void StartTimedEvent(std::string_view eventName);
    void StopTimedEvent(std::string_view eventName);
    void StopTimedEvent(std::string_view eventName, const QZAnalyticsParameters& parameters);

    // These act only while collecting.
    void Login(std::string_view userId);
    void Login(std::string_view userId, const QZAnalyticsParameters& parameters);
    void SetUserPropertiesOnce(const QZAnalyticsParameters& parameters);
    void SetUserProperties(const QZAnalyticsParameters& parameters);
    void SetDynamicSuperProperties(const QZAnalyticsParameters& parameters);
    void Logout();
    /// Empty while not collecting.
    std::string GetDistinctId();
    std::string GetAnonymousId();

    SensorsDataBackendData& BackendData() { return backendData; }

    Event<bool> OnDataCollectionEnabled;

private:
    bool MustCache() const;
    void SetUserChannelIDOnce();

    SensorsDataBackendData backendData;
    std::unique_ptr<ISensorsDataPlatform> platform;
    bool isInitialized = false;
    bool isDataCollectionEnabled = false;
};
