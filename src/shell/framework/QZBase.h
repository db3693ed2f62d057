#pragma once

#include "engine/Prelude.h"
#include "services/backend/consent/QZBaseLegalAgreementStatus.h"
#include "shell/framework/data/QZBaseRuntimeCoreData.h"

class QZBaseModuleProxyManager;

/// The root of the module framework. It brings up the shared services when it is first asked for, starts the modules
/// once the question of consent is settled, and then fetches their data from the backend.
class QZBase : public Component {
public:
    static void Describe(Type<QZBase>& type);
    /// Boots the framework at the first call. The services may call it again meanwhile.
    static Ref<QZBase> Instance();

    /// Whether a module covers the game. Neither of these boots the framework.
    static bool IsOnScreen();
    static bool LogCurrentModuleOnScreen();
    /// The start hook: asks for consent, and lets the modules initialise when there is an outcome.
    static void TryAutoInitializeModules();

    QZBase();
    ~QZBase() override;

    QZBaseRuntimeCoreData& RuntimeCoreData() { return runtimeCoreData; }
    /// The game has taken over. Every call launches the modules anew, but none before consent has an outcome.
    void LaunchUtilitiesAndModules();

    Event<> OnUtilitiesAndModulesInitialized;
    Event<> OnUtilitiesAndModulesLaunched;
    /// With a module's key: true when it came on screen, false when the screen is free again.
    Event<const std::string&, bool> OnIsOnScreen;

    void OnCreated() override;

private:
    enum class Consent { NotAsked, Asked, Settled };

    void CheckConsent();
    void HandleOnLegalChecked(QZBaseLegalAgreementStatus status);
    void StartModules();
    void HandleOnAllModulesInitialized();
    void HandleOnAllModulesLaunched();
    void HandleOnModuleOnScreen(const std::string& moduleKey, bool isModuleOnScreen);
    void TryFetchData();
    void FetchData(bool isForced);
    void HandleOnDataReFetchRequested();
    void HandleOnDataFetchComplete(const std::string& dataString);
    void HandleOnDataFetchFailure(int errorCode);
    void HandleOnTestModeToggled(bool isEnabled);
    void HandleOnTestModeHidden();

    QZBaseRuntimeCoreData runtimeCoreData;
    std::unique_ptr<QZBaseModuleProxyManager> moduleProxyManager;
    Consent consent = Consent::NotAsked;
    bool isLaunchWaitingForConsent = false;
};
