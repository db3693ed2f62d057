/*
 * Boots the shared services, then leads the modules through consent, initialisation, data fetching
 * and launch. Creating the singleton only prepares things. The start hook or an early launch asks
 * for consent, the answer initialises the modules, and their completion starts the first fetch.
 * The consent state is shared by both ways in, so that the question is put once and a launch that
 * comes too soon is remembered. Much of the rest passes on what the services and the module
 * manager report, as events for the game and the modules.
 */
#include "shell/framework/QZBase.h"

#include "common/events/FrameworkEvents.h"
#include "common/helpers/QZLogger.h"
#include "services/backend/connection/QZBaseConnectionManager.h"
#include "services/backend/consent/QZBaseLegalAgreementManager.h"
#include "services/backend/consent/QZPrivacyPolicyDataHelper.h"
#include "services/backend/data/QZBaseDataFetcher.h"
#include "services/backend/requests/QZWebRequestUtils.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/guard/settings/QZGameSettingsProxyManager.h"
#include "services/guard/test_mode/QZBaseTestMode.h"
#include "shell/framework/console/QZBaseConsoleCommands.h"
#include "shell/framework/console/QZConsole.h"
#include "shell/framework/data/QZModulesDataServices.h"
#include "shell/framework/modules/QZBaseModuleProxyManager.h"
#include "shell/framework/proxies/QZBasePushNotificationsProxyManager.h"
#include "shell/framework/proxies/QZBaseStarterProxyManager.h"
#include "shell/framework/proxies/QZBaseWeChatProxyManager.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/family/QZApplicationLinkerManager.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/ui/device/QZBaseAppGroupManager.h"
#include "shell/ui/device/QZDeepLinker.h"

namespace {

using Hub = QZBaseEventAggregator;

constexpr std::string_view Tag = "<color=orange>QZBase</color>";
constexpr std::string_view PlainTag = "QZBase";

// A typeid result lives until the program ends, so holding a reference to it is sound.
const std::type_info& testModeType = typeid(QZBaseTestMode);

const StartHook startHook(&QZBase::TryAutoInitializeModules);

} // namespace

void QZBase::Describe(Type<QZBase>& type) {
    type.Base<Component>();
}

// Both are defined here because the header only forward-declares QZBaseModuleProxyManager, and the
// unique_ptr needs the complete type to destroy it.
QZBase::QZBase() = default;
QZBase::~QZBase() = default;

Ref<QZBase> QZBase::Instance() {
    return KeptSingleton<QZBase>();
}

bool QZBase::IsOnScreen() {
    const Ref<QZBase> root = ExistingSingleton<QZBase>();
    // The manager is made near the end of OnCreated, so a service that asks during the boot finds
    // the root without one and gets false.
    return root && root->moduleProxyManager && root->moduleProxyManager->IsAnyModuleOnScreen();
}

bool QZBase::LogCurrentModuleOnScreen() {
    // Instance() is reached only when IsOnScreen() has already found the root, which is why this
    // cannot boot the framework.
    return IsOnScreen() && Instance()->moduleProxyManager->LogCurrentModuleOnScreen();
}

void QZBase::OnCreated() {
    QZLogger::Log(Tag, "Initializing!");
    QZBaseConsoleCommands::Initialize();
    runtimeCoreData = QZBaseData::GetRuntimeCoreData();
    // The reference points into runtimeCoreData, so the fallback is stored there and later readers
    // of RuntimeCoreData() see it too.
    if (std::string& id = runtimeCoreData.buildInformationData.bundleIdentifier; id.empty())
        id = OddmereApplicationLinkerHelper::GetAppURL(OddmereGameName::GameName());

    const Ref<QZBaseTestMode> testMode = QZBaseTestMode::Instance();
    // The handlers are bound before Initialize, so that a change announced during it would already
    // reach them.
    testMode->OnTestModeToggled.Bind(this, &QZBase::HandleOnTestModeToggled);
    testMode->OnTestModeHidden.Bind(this, &QZBase::HandleOnTestModeHidden);
    testMode->Initialize();
    QZBaseAppGroupManager::Instance().Initialize();
    QZBaseConnectionManager::Instance().Initialize();
    QZDeepLinker::Instance().Initialize();
    QZBaseLegalAgreementManager::Instance().Initialize();
    QZBaseStarterProxyManager::Instance().Initialize();
    QZGameSettingsProxyManager::Instance().Initialize();
    QZBasePushNotificationsProxyManager::Instance().Initialize();
    QZBaseWeChatProxyManager::Instance().Initialize();
    QZBaseLanguageManager::Instance().LoadModuleLanguage(QZBaseModuleKeys::QZBase);
    QZParentsLockManager::Initialize();
    QZBaseDataFetcher::Instance()->OnDataFetchComplete.Add(this, &QZBase::HandleOnDataFetchComplete);
    QZBaseDataFetcher::Instance()->OnDataFetchFailure.Add(this, &QZBase::HandleOnDataFetchFailure);

    // Made last, from all candidates and the keys of the enabled modules. Its three handlers are
    // attached before anything can call TryInitializeModules through this class, so no completion
    // is missed.
    moduleProxyManager = std::make_unique<QZBaseModuleProxyManager>(QZBaseModuleProxyManager::CreateCandidates(),
                                                                    runtimeCoreData.GetEnabledModulesKeys());
    moduleProxyManager->OnModuleOnScreen.Add(this, &QZBase::HandleOnModuleOnScreen);
    moduleProxyManager->OnAllModulesInitialized.Add(this, &QZBase::HandleOnAllModulesInitialized);
    moduleProxyManager->OnAllModulesLaunched.Add(this, &QZBase::HandleOnAllModulesLaunched);
    QZLogger::Log(Tag, "Initialization complete.");
}

// Starting the modules

void QZBase::TryAutoInitializeModules() {
    Instance()->CheckConsent();
}

void QZBase::CheckConsent() {
    // The start hook and a launch may both come here. Whichever is first asks, and the other
    // returns at once.
    if (consent != Consent::NotAsked) return;
    // Set before the question is put. If the answer came back within the call, setting it
    // afterwards would overwrite Settled with Asked, and launches would wait for good.
    consent = Consent::Asked;
    QZLogger::Log(PlainTag, "TryAutoInitializeModules | HandleLegalCheck... ");
    QZBaseLegalAgreementManager::HandleLegalCheck({this, &QZBase::HandleOnLegalChecked});
}

void QZBase::HandleOnLegalChecked(QZBaseLegalAgreementStatus status) {
    const std::string outcome = "Legal Checked status = " + EnumName(status);
    // A decline does not stop the start: it takes the listed modules out first, which has to
    // happen before StartModules initialises the rest. Any other status excludes nothing, and None
    // differs only in being logged as an error.
    if (status == QZBaseLegalAgreementStatus::Decline) {
        QZLogger::Log(PlainTag, "Start to exclude modules | " + outcome);
        moduleProxyManager->ExcludeModulesByName(QZPrivacyPolicyDataHelper::ExcludedModules());
    } else {
        QZLogger::Log(status == QZBaseLegalAgreementStatus::None ? LogLevel::Error : LogLevel::Info, PlainTag, outcome);
    }
    StartModules();
}

void QZBase::StartModules() {
    // Settled comes before the initialisation, so that a launch requested by one of its listeners
    // goes straight to the manager.
    consent = Consent::Settled;
    moduleProxyManager->TryInitializeModules();
    // The exchange clears the flag as it reads it. However many launches were requested while the
    // answer was pending, they become one here.
    if (std::exchange(isLaunchWaitingForConsent, false)) moduleProxyManager->LaunchEnabledModules();
}

void QZBase::LaunchUtilitiesAndModules() {
    QZLogger::Log(Tag, "Launching utilities and modules.");
    // Published at every call, also when the launch itself has to wait for consent.
    Hub::GetEvent<OnUtilitiesAndModulesLaunchStartingEvent>().Publish();
    if (consent == Consent::Settled) return moduleProxyManager->LaunchEnabledModules();
    // A portal start gets here before a parent has answered, and launching would start analytics regardless.
    isLaunchWaitingForConsent = true;
    // The flag is already set at this point, so an answer given within this call still finds the
    // waiting launch. If the question is already open, this does nothing.
    CheckConsent();
}

void QZBase::HandleOnAllModulesInitialized() {
    // Subscribed before the events below, so that a listener may ask for a fetch in answer to
    // them. TryFetchData then finds that fetch running or done and does not start a second one.
    Hub::GetEvent<OnDataReFetchRequestedEvent>().Subscribe(this, &QZBase::HandleOnDataReFetchRequested);
    Hub::GetEvent<OnAllModulesInitializedEvent>().Publish();
    OnUtilitiesAndModulesInitialized.Raise();
    TryFetchData();
}

void QZBase::HandleOnAllModulesLaunched() {
    QZLogger::Log(Tag, "Utilities and modules launched.");
    QZDeepLinker::Instance().TryToRunAccessPoint();
    Hub::GetEvent<OnUtilitiesAndModulesLaunchedEvent>().Publish();
    OnUtilitiesAndModulesLaunched.Raise();
}

void QZBase::HandleOnModuleOnScreen(const std::string& moduleKey, bool isModuleOnScreen) {
    QZLogger::Log(Tag, fmt::format("Module with a key {} is {} on screen.", moduleKey, isModuleOnScreen ? "" : "not"));
    OnIsOnScreen.Raise(moduleKey, isModuleOnScreen);
}

// The backend's data

void QZBase::TryFetchData() {
    QZLogger::Log(Tag, "Trying to fetch the data.");
    const Ref<QZBaseDataFetcher> fetcher = QZBaseDataFetcher::Instance();
    // Only this first, unforced fetch is skipped when data is there. A requested refetch goes
    // directly to FetchData.
    if (fetcher->IsFetching() || fetcher->IsCompleted())
        return QZLogger::Log(Tag, "Data is already present or is being fetched now.");
    FetchData(false);
}

void QZBase::HandleOnDataReFetchRequested() {
    QZLogger::Log(Tag, "Refetch data request received.");
    FetchData(true);
}

void QZBase::FetchData(bool isForced) {
    // Checked at every fetch, forced ones included, so a refetch cannot get round a declined
    // agreement. Listeners then hear OnDataFetchNotAllowedEvent in place of
    // OnDataFetchStartedEvent, and neither a completion nor a failure follows from this call.
    const bool hasDeclined = QZBaseLegalAgreementManager::HasDeclinedAgreement();
    if (runtimeCoreData.baseInformationData.killOutgoingTraffic || hasDeclined) {
        QZLogger::Log(Tag, fmt::format("Outgoing traffic is not allowed. Data fetching will not start. | "
                                       "HasDeclinedAgreement = {}",
                                       hasDeclined ? "True" : "False"));
        return Hub::GetEvent<OnDataFetchNotAllowedEvent>().Publish();
    }
    QZLogger::Log(Tag, "Starting the data fetch.");
    Hub::GetEvent<OnDataFetchStartedEvent>().Publish();
    QZBaseDataFetcher::Instance()->FetchData(isForced);
}

void QZBase::HandleOnDataFetchComplete(const std::string& dataString) {
    // The log gets the masked body, while the modules get the data as received.
    QZLogger::Log(Tag, "Fetching the data complete.\n" + QZWebRequestUtils::MaskBody(dataString));
    // Listeners hear this before the modules are handed the data, so they cannot count on the
    // modules having it yet.
    Hub::GetEvent<OnDataFetchedEvent>().Publish();
    QZModulesDataServices::ParseAndSendToModules(dataString);
}

void QZBase::HandleOnDataFetchFailure(int errorCode) {
    QZLogger::Log(Tag, "Announcing the data fetch failure.");
    Hub::GetEvent<OnDataFetchFailureEvent>().Publish(errorCode);
}

// The test mode

void QZBase::HandleOnTestModeToggled(bool isEnabled) {
    if (isEnabled) {
        QZConsole::Toggle(true);
        QZLogger::Enable(testModeType);
        QZLogger::Log(Tag, "Test mode is enabled.");
    } else {
        QZLogger::Log(Tag, "Disabling test mode.");
        QZConsole::Toggle(false);
        QZLogger::Disable(testModeType);
    }
    // Reports the state that QZBaseTestMode holds now, not the argument.
    Hub::GetEvent<OnTestModeToggledEvent>().Publish(QZBaseTestMode::Instance()->IsEnabled());
}

// Switches off the same console and logging as disabling does, but announces it with an event of
// its own and leaves OnTestModeToggledEvent alone.
void QZBase::HandleOnTestModeHidden() {
    QZLogger::Log(Tag, "Hiding test mode.");
    QZLogger::Disable(testModeType);
    QZConsole::Toggle(false);
    Hub::GetEvent<OnTestModeHiddenEvent>().Publish();
}
