#pragma once

#include "engine/Prelude.h"
#include "services/analytics/IOptOutable.h"
#include "services/analytics/QZAnalyticsValue.h"

class StagioAnalyticsOptOutHelper;

/// Reports to the game engine's own analytics service. Opting out goes through the user's privacy page, after which
/// the vendor's status service tells whether it took effect.
class StagioAnalyticsManager : public IOptOutable {
public:
    static constexpr std::string_view ClassNameText = "StagioAnalyticsManager";

    ~StagioAnalyticsManager() override;

    void Initialize();
    bool IsInitialized() const { return initialized; }

    void LogEvent(std::string_view eventName);
    /// Null and collection values are taken out of the caller's own parameters first.
    void LogEvent(std::string_view eventName, QZAnalyticsParameters& parameters);
    void LogEvent(std::string_view eventName, const QZAnalyticsParameters& parameters);

    bool IsOptedOut() const override { return isOptedOut; }
    void OptOut() override;
    std::string ClassName() const override { return std::string(ClassNameText); }

    void DisableAllAnalytics();
    bool IsStagioAnalyticsServiceEnabled() const { return true; }
    const std::string& PrivacyURL() const { return privacyURL; }

private:
    void HandleOnTestModeToggled(bool isEnabled);
    void HandleOnPrivacyUrl(const std::optional<std::string>& url, const std::string& reason);
    void HandleOnPrivacyPageDone();
    void HandleOnOptOutStatus(bool isOptedOut);
    void RemoveInvalidKeyValuePairFromDictionary(std::string_view eventName, QZAnalyticsParameters& parameters) const;

    bool isOptedOut = false;
    bool initialized = false;
    std::string privacyURL;
    Ref<StagioAnalyticsOptOutHelper> optOutHelper;
};
