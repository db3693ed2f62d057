/*
 * Routes app events to the analytics services and runs the module's life cycle. A static report
 * call takes the current instance and forwards the event to each manager whose flag is set. Until
 * initialisation an early instance, built on demand, answers; Initialize then puts itself in the
 * shared slot, copies the runtime data, sets up the enabled managers with the privacy controller,
 * and starts the session tracker if analytics is on. Later events about test mode and game data
 * adjust the SensorsData manager and the privacy step.
 */
#include "services/analytics/QZAnalytics.h"

#include "common/events/FrameworkEvents.h"
#include "engine/services/Preferences.h"
#include "services/analytics/QZAnalyticsLogger.h"
#include "services/analytics/QZAnalyticsRuntimeUtils.h"
#include "services/analytics/QZAnalyticsSessionTracker.h"
#include "services/analytics/QZAnalyticsTestMode.h"
#include "services/analytics/backends/AppsFlyerManager.h"
#include "services/analytics/backends/FirebaseAnalyticsManager.h"
#include "services/analytics/backends/MixpanelAnalyticsManager.h"
#include "services/analytics/backends/StagioAnalyticsManager.h"
#include "services/analytics/privacy/QZAnalyticsPrivacyController.h"
#include "services/analytics/sensors_data/SensorsDataManager.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/modules/QZModuleVersionChecker.h"
#include "shell/localisation/QZBaseLanguageManager.h"

namespace {

using Hub = QZBaseEventAggregator;
constexpr std::string_view LogTag = "QZAnalytics";

// The state behind Instance(). `current` refers either to the early object, which is owned here,
// or to the framework's module, which is not. Initialize changes only `current`, so the early
// object stays alive and references taken from it earlier remain usable.
struct InstanceSlot {
    /// What answers before the framework's module is initialised.
    std::unique_ptr<QZAnalytics> early;
    Ref<QZAnalytics> current;
    // Empty until first asked for, then fixed for the run.
    std::optional<bool> isModuleEnabled;
};

PerRun<InstanceSlot> slot;

// Answers from the cached value after the first call. That call reads the framework's runtime data
// if the singleton already exists and falls back on QZBaseData if not, so it works before the
// framework is there.
bool IsModuleEnabled() {
    if (!slot->isModuleEnabled) {
        const Ref<QZBase>& framework = ExistingSingleton<QZBase>();
        slot->isModuleEnabled = framework ? framework->RuntimeCoreData().analyticsInformationData.enabled
                                          : QZBaseData::GetRuntimeCoreData().analyticsInformationData.enabled;
    }
    return *slot->isModuleEnabled;
}

} // namespace

// Pairs the analytics information type with the path of the module's changelog.
class QZAnalyticsModuleVersionInformation : public IModuleVersionInformation {
public:
    static void Describe(Type<QZAnalyticsModuleVersionInformation>& type) { type.Base<IModuleVersionInformation>(); }

    const TypeInfo& TargetModuleInformationType() const override { return TypeOf<AnalyticsInformationData>(); }
    std::string ChangelogPath() const override { return "Assets/QZAnalytics/changelog.txt"; }
};

// Defined here so that the header needs no more than forward declarations of the managers. The
// constructor and destructor are in this file for the same reason: unique_ptr needs the complete
// type to delete it.
struct QZAnalytics::Managers {
    SensorsDataManager sensorsData;
    FlurryManager flurry;
    StagioAnalyticsManager stagioAnalytics;
    AppsFlyerManager appsFlyer;
    MixpanelAnalyticsManager mixpanel;
    FirebaseAnalyticsManager firebase;
};

void QZAnalytics::Describe(Type<QZAnalytics>& type) {
    type.Base<IQZBaseModuleProxy>();
}

// Builds the early instance on first need. The warning is logged on each call for as long as the
// instance is uninitialised and the module is enabled; a disabled module stays quiet.
QZAnalytics& QZAnalytics::Instance() {
    if (!slot->current) {
        if (!slot->early) slot->early = std::make_unique<QZAnalytics>();
        slot->current = slot->early.get();
    }
    QZAnalytics& current = *slot->current;
    if (!current.isInitialized && IsModuleEnabled())
        QZAnalyticsLogger::LogWarning(
            LogTag, "Module has not been initialized via QZBase. This Instance will not send events.");
    return current;
}

// Tests each flag separately, so one call can reach several services: SensorsData | Flurry is 1 |
// 4 = 5, which matches those two and skips the other four. Without parameters, SensorsData,
// StagioAnalytics, Mixpanel and Firebase get the overload that takes the name alone.
void QZAnalytics::Report(AnalyticsService services, std::string_view eventName,
                         const QZAnalyticsParameters& parameters) {
    QZAnalytics& analytics = Instance();
    const bool hasParameters = !parameters.empty();
    const auto wants = [services](AnalyticsService service) { return HasFlag(services, service); };
    if (wants(AnalyticsService::SensorsData)) {
        if (hasParameters)
            analytics.SensorsData().LogEvent(eventName, parameters);
        else
            analytics.SensorsData().LogEvent(eventName);
    }
    if (wants(AnalyticsService::StagioAnalytics)) {
        if (hasParameters)
            analytics.StagioAnalytics().LogEvent(eventName, parameters);
        else
            analytics.StagioAnalytics().LogEvent(eventName);
    }
    // Flurry and AppsFlyer take text values, so the conversion is done once for both. They have no
    // separate call for an event without parameters and simply receive an empty list.
    const QZAnalyticsTextParameters texts = QZAnalyticsRuntimeUtils::GetStringObjectDictAsStringString(parameters);
    if (wants(AnalyticsService::Flurry)) analytics.Flurry().LogEvent(eventName, texts);
    if (wants(AnalyticsService::Mixpanel)) {
        if (hasParameters)
            analytics.Mixpanel().LogEvent(eventName, parameters);
        else
            analytics.Mixpanel().LogEvent(eventName);
    }
    if (wants(AnalyticsService::AppsFlyer)) analytics.AppsFlyer().LogEvent(eventName, texts);
    if (wants(AnalyticsService::Firebase)) {
        if (hasParameters)
            analytics.Firebase().LogEvent(eventName, parameters);
        else
            analytics.Firebase().LogEvent(eventName);
    }
}

QZAnalytics::QZAnalytics() : managers(std::make_unique<Managers>()) {}

QZAnalytics::~QZAnalytics() = default;

void QZAnalytics::Initialize() {
    // These two lines come first so that Instance() calls made during the steps below, such as the
    // session tracker's, find this object and do not log the warning.
    slot->current = this;
    isInitialized = true;
    // SetUpManagers reads its switches from this copy, so it must be filled before that call.
    analyticsInformationData = QZBase::Instance()->RuntimeCoreData().analyticsInformationData;
    QZAnalyticsLogger::Log(LogTag, "Version: " + analyticsInformationData.version);

    // Must exist before SetUpManagers, which ends by handing it the list of services.
    privacyController = std::make_unique<QZAnalyticsPrivacyController>();
    SetUpManagers();
    // Asked after SetUpManagers has initialised the controller. If analytics is off at this point,
    // no tracker object is created.
    if (privacyController->IsAnalyticsEnabled()) {
        const Ref<Object> object = Object::Create("QZAnalyticsSessionTracker");
        object->KeepAcrossScenes();
        sessionTracker = object->Add<QZAnalyticsSessionTracker>();
        sessionTracker->Initialize();
    }
    Hub::GetEvent<OnTestModeToggledEvent>().Subscribe(this, &QZAnalytics::HandleOnTestModeToggled);
    Hub::GetEvent<OnGameDataReceivedEvent>().Subscribe(this, &QZAnalytics::HandleOnGameDataReceived);
    // The module reports itself initialised from this callback, so isInitialized is already true
    // while the texts are still loading.
    QZBaseLanguageManager::Instance().LoadModuleLanguage(GetModuleKey(), {this, &QZAnalytics::HandleOnLanguageLoaded});
}

void QZAnalytics::HandleOnLanguageLoaded() {
    ReportInitialized();
}

// Initialises the managers whose switch is on. StagioAnalytics, AppsFlyer and Mixpanel also join
// the opt-out list, while Firebase and SensorsData do not. The list refers to members of
// `managers`, which this object keeps.
void QZAnalytics::SetUpManagers() {
    std::vector<Ref<IOptOutable>> optOutables;
    if (analyticsInformationData.stagioAnalyticsEnabled) {
        managers->stagioAnalytics.Initialize();
        optOutables.emplace_back(&managers->stagioAnalytics);
    }
    if (analyticsInformationData.appsFlyerEnabled) {
        managers->appsFlyer.Initialize();
        optOutables.emplace_back(&managers->appsFlyer);
    }
    if (analyticsInformationData.mixpanelEnable) {
        managers->mixpanel.Initialize();
        optOutables.emplace_back(&managers->mixpanel);
    }
    if (analyticsInformationData.firebaseEnabled) managers->firebase.Initialize();
    if (analyticsInformationData.sensorsDataEnabled) managers->sensorsData.Initialize();
    // Runs last, so the controller receives services that are already initialised, and runs even
    // when the list is empty.
    privacyController->Initialize(std::move(optOutables));
}

void QZAnalytics::HandleOnTestModeToggled(bool isEnabled) {
    if (analyticsInformationData.sensorsDataEnabled)
        SensorsDataAndroidTestModeHelper::SaveTestModeEnabledData(isEnabled);
}

void QZAnalytics::HandleOnGameDataReceived() {
    // Unsubscribing first makes this a one-time step: later game data does not repeat the
    // collection choice or the privacy step.
    Hub::GetEvent<OnGameDataReceivedEvent>().Unsubscribe(this, &QZAnalytics::HandleOnGameDataReceived);
    const bool isChina = QZBase::Instance()->RuntimeCoreData().gameInformationData.countryCode == QZBaseCountryCode::CN;
    SensorsData().EnableDataCollect(isChina);
    // For CN, collection is on and the privacy step is skipped unless test mode is enabled. For
    // other countries, collection is off and the step runs.
    if (!isChina || QZAnalyticsTestMode::IsEnabled()) privacyController->DoOnBackendDataReceived();
}

bool QZAnalytics::IsModuleOnScreen() const {
    // False before Initialize, when there is no controller yet.
    return privacyController && privacyController->IsOnScreen();
}

SensorsDataManager& QZAnalytics::SensorsData() {
    return managers->sensorsData;
}

FlurryManager& QZAnalytics::Flurry() {
    return managers->flurry;
}

StagioAnalyticsManager& QZAnalytics::StagioAnalytics() {
    return managers->stagioAnalytics;
}

AppsFlyerManager& QZAnalytics::AppsFlyer() {
    return managers->appsFlyer;
}

MixpanelAnalyticsManager& QZAnalytics::Mixpanel() {
    return managers->mixpanel;
}

FirebaseAnalyticsManager& QZAnalytics::Firebase() {
    return managers->firebase;
}

Ref<QZAnalyticsPrivacyController> QZAnalytics::PrivacyController() const {
    return privacyController.get();
}
