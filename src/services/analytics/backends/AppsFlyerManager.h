#pragma once

#include "engine/Prelude.h"
#include "services/analytics/IOptOutable.h"
#include "services/analytics/QZAnalyticsValue.h"
#include "services/analytics/backends/OptOutHandler.h"

/// Starts and stops the AppsFlyer SDK and hears its attribution callbacks. There is one kind per platform.
class AppsFlyerSDKHandler : public Component {
public:
    static constexpr std::string_view ClassNameText = "AppsFlyerSDKHandler";

    static void Describe(Type<AppsFlyerSDKHandler>& type);
    /// Made at the first call: none on a platform other than Android and iPhone.
    static Ref<AppsFlyerSDKHandler> CreateSDKHandlerForPlatform();

    void Initialize();
    std::string GetAppsFlyerID() const;
    void StartSDK(const std::string& devKey, const std::string& appId);
    void LogEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters);
    /// For good: the object goes too.
    void StopSDK();

    // The SDK's attribution callbacks, which only log.
    void onConversionDataSuccess(const std::string& data);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& data);
    void onAppOpenAttributionFailure(const std::string& error);

protected:
    virtual void PlatformSpecificSetup() {}

private:
    void HandleOnTestModeToggled(bool isEnabled);
};

class AppsFlyerSDKHandlerAndroid : public AppsFlyerSDKHandler {
public:
    static void Describe(Type<AppsFlyerSDKHandlerAndroid>& type);

protected:
    void PlatformSpecificSetup() override;
};

class AppsFlyerSDKHandlerIOS : public AppsFlyerSDKHandler {
public:
    static void Describe(Type<AppsFlyerSDKHandlerIOS>& type);
};

/// Asks the maker's backend to erase the user's data at AppsFlyer.
class AppsFlyerOptOutHandler : public OptOutHandler {
public:
    static constexpr std::string_view ClassNameText = "AppsFlyerOptOutHandler";
    static constexpr char OptOutURL[] = "/ns/gdpr-erasure/appsflyer";

    AppsFlyerOptOutHandler(std::string appsFlyerId, std::string appID, std::string apiToken)
        : appsFlyerId(std::move(appsFlyerId)), appID(std::move(appID)), apiToken(std::move(apiToken)) {}

    std::optional<QZWebRequest::PostRequestConfiguration> GetPostRequestConfig() const override;

protected:
    std::string_view ClassName() const override { return ClassNameText; }

private:
    std::string appsFlyerId;
    std::string appID;
    std::string apiToken;
};

/// Reports installs and events to AppsFlyer, and opts the user out on request.
class AppsFlyerManager : public IOptOutable {
public:
    static constexpr std::string_view ClassNameText = "AppsFlyerManager";

    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    void LogEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters = {});

    bool IsOptedOut() const override { return isOptedOut; }
    void OptOut() override;
    std::string ClassName() const override { return std::string(ClassNameText); }

private:
    void HandleOnOptOutResult(bool success);

    bool isOptedOut = false;
    bool isInitialized = false;
    std::string appId;
    Ref<AppsFlyerSDKHandler> sdkHandler;
    std::unique_ptr<AppsFlyerOptOutHandler> appsFlyerOptOutHandler;
};
