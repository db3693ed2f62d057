#pragma once

#include "services/analytics/QZAnalyticsValue.h"
#include "shell/framework/data/ModuleInformationData.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"

class AppsFlyerManager;
class FirebaseAnalyticsManager;
class FlurryManager;
class MixpanelAnalyticsManager;
class QZAnalyticsPrivacyController;
class QZAnalyticsSessionTracker;
class SensorsDataManager;
class StagioAnalyticsManager;

/// The services that an event can go to, as flags.
NAMED_ENUM(AnalyticsService, SensorsData = 1, StagioAnalytics = 2, Flurry = 4, Mixpanel = 8, AppsFlyer = 16,
           Firebase = 32);

/// The module that reports what happens in the app. It has a manager for each service, which ignores its events
/// unless the runtime data switches it on.
class QZAnalytics : public IQZBaseModuleProxy {
public:
    static void Describe(Type<QZAnalytics>& type);
    /// A stand-in until the framework has initialised the module, so do not keep it.
    static QZAnalytics& Instance();

    /// `LogEvent` on each of the named managers:
    /// `QZAnalytics::Report(AnalyticsService::SensorsData | AnalyticsService::Flurry, "Tap", {{"Button", 2}})`.
    static void Report(AnalyticsService services, std::string_view eventName,
                       const QZAnalyticsParameters& parameters = {});

    QZAnalytics();
    ~QZAnalytics() override;

    void Initialize() override;
    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZAnalytics; }
    bool IsModuleOnScreen() const override;
    bool IsInitialized() const { return isInitialized; }

    SensorsDataManager& SensorsData();
    FlurryManager& Flurry();
    StagioAnalyticsManager& StagioAnalytics();
    AppsFlyerManager& AppsFlyer();
    MixpanelAnalyticsManager& Mixpanel();
    FirebaseAnalyticsManager& Firebase();
    /// Empty before Initialize.
    Ref<QZAnalyticsPrivacyController> PrivacyController() const;

private:
    struct Managers;

    void SetUpManagers();
    void HandleOnTestModeToggled(bool isEnabled);
    void HandleOnGameDataReceived();
    void HandleOnLanguageLoaded();

    std::unique_ptr<Managers> managers;
    std::unique_ptr<QZAnalyticsPrivacyController> privacyController;
    AnalyticsInformationData analyticsInformationData;
    Ref<QZAnalyticsSessionTracker> sessionTracker;
    bool isInitialized = false;
};
