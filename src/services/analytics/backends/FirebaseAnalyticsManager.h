#pragma once

#include "engine/Prelude.h"
#include "services/analytics/IOptOutable.h"
#include "services/analytics/QZAnalyticsValue.h"

/// The way to Firebase Analytics on one platform.
class IFirebasePlatform {
public:
    virtual ~IFirebasePlatform() = default;

    virtual void Initialize() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& jsonParameters) = 0;
    virtual void SetUserID(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
};

/// Passes events, the user id and user properties to Firebase Analytics, on iPhone and in Google Play's builds.
class FirebaseAnalyticsManager : public IOptOutable {
public:
    static constexpr std::string_view ClassNameText = "FirebaseAnalyticsManager";

    FirebaseAnalyticsManager();
    ~FirebaseAnalyticsManager() override;

    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    void LogEvent(std::string_view eventName);
    /// Texts as they are, dates as their ticks, numbers and bools; other values are left out.
    void LogEvent(std::string_view eventName, const QZAnalyticsParameters& parameters);
    void SetUserID(std::string_view userId);
    void SetUserProperty(std::string_view propertyName, std::string_view propertyValue);

    bool IsOptedOut() const override { return isOptedOut; }
    /// Always succeeds.
    void OptOut() override;
    std::string ClassName() const override { return std::string(ClassNameText); }

private:
    bool isOptedOut = false;
    bool isInitialized = false;
    std::unique_ptr<IFirebasePlatform> firebasePlatform;
};

/// Stands for Flurry, which is retired: its events only reach the log.
class FlurryManager {
public:
    static constexpr std::string_view CLASS_NAME = "FlurryManager";

    void LogEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters = {}) const;
    void StartTimedEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters = {}) const;
    void StopTimedEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters = {}) const;
};
