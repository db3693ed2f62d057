#pragma once

#include "engine/Prelude.h"
#include "services/analytics/IOptOutable.h"
#include "services/analytics/QZAnalyticsValue.h"
#include "services/analytics/backends/OptOutHandler.h"

/// Asks the maker's backend to erase the user's data at Mixpanel.
class MixpanelOptOutHandler : public OptOutHandler {
public:
    static constexpr std::string_view ClassNameText = "MixpanelOptOutHandler";
    static constexpr char OptOutURL[] = "/ns/gdpr-erasure/mixpanel";

    MixpanelOptOutHandler(std::string projectToken, std::string distinctID)
        : projectToken(std::move(projectToken)), distinctID(std::move(distinctID)) {}

    std::optional<QZWebRequest::PostRequestConfiguration> GetPostRequestConfig() const override;

protected:
    std::string_view ClassName() const override { return ClassNameText; }

private:
    std::string projectToken;
    std::string distinctID;
};

/// Reports events, timed events and super properties to Mixpanel, and opts the user out on request.
class MixpanelAnalyticsManager : public IOptOutable {
public:
    static constexpr std::string_view ClassNameText = "MixpanelAnalyticsManager";
    static constexpr float DebugFlushInterval = 30; // seconds
    static constexpr float FlushInterval = 60;      // seconds

    /// The value that the Mixpanel client receives for one of ours.
    static Data ConvertValue(const QZAnalyticsValue& value);
    static Data ConvertParameters(const QZAnalyticsParameters& parameters);

    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    void LogEvent(std::string_view eventName);
    void LogEvent(std::string_view eventName, const QZAnalyticsParameters& parameters);
    void StartTimedEvent(std::string_view eventName);
    void StopTimedEvent(std::string_view eventName);
    void ClearTimedEvent(std::string_view eventName);
    void ClearAllCurrentTimeEvents();
    void RegisterSuperPropertyOnce(std::string_view name, const QZAnalyticsValue& value);
    void RegisterSuperProperty(std::string_view name, const QZAnalyticsValue& value);
    void UnregisterSuperProperty(std::string_view name);

    bool IsOptedOut() const override { return isOptedOut; }
    void OptOut() override;
    std::string ClassName() const override { return std::string(ClassNameText); }

private:
    void Log(std::string_view message) const;
    void HandleOnTestModeToggled(bool isEnabled);
    void HandleOnOptOutResult(bool success);

    bool isOptedOut = false;
    bool isInitialized = false;
    /// Whether events reach the client at all.
    bool isActualTrackEnabled = true;
    std::string appToken;
    std::unique_ptr<MixpanelOptOutHandler> mixpanelOptOutHandler;
};
