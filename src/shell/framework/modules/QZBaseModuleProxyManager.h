#pragma once

#include "engine/Prelude.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"

/// The scenes in which the modules may initialise without being asked to.
struct QZBaseModuleAutoInitializationConfig {
    static void Describe(Type<QZBaseModuleAutoInitializationConfig>& type);
    static QZBaseModuleAutoInitializationConfig GetConfig();

    std::vector<std::string> scenesForInitializingModules;
};

/// The registry of modules. It starts them in two phases, counts their answers, and decides which has the screen.
class QZBaseModuleProxyManager : public Tracked {
public:
    using Modules = std::vector<std::unique_ptr<IQZBaseModuleProxy>>;

    /// One of every module class, in the order in which they start when nothing else decides.
    static Modules CreateCandidates();

    /// Keeps the candidates whose keys are enabled, and the game's own.
    QZBaseModuleProxyManager(Modules candidates, std::vector<std::string> enabledKeys);

    void ExcludeModulesByName(const std::vector<std::string>& moduleNames);
    /// At once in a start-up scene, else when one is loaded. Only the first start counts.
    void TryInitializeModules();
    /// Initialises them first where that is still to be done.
    void LaunchEnabledModules();

    Ref<IQZBaseModuleProxy> GetModuleOnScreen() const;
    bool IsAnyModuleOnScreen() const { return bool(GetModuleOnScreen()); }
    bool LogCurrentModuleOnScreen() const;
    Ref<IQZBaseModuleProxy> GetModuleByKey(std::string_view moduleKey) const;

    Event<> OnAllModulesInitialized;
    Event<> OnAllModulesLaunched;
    Event<const std::string&, bool> OnModuleOnScreen;

private:
    enum class ModuleProxyManagerState {
        PendingModuleInitialization,
        ModulesInitializationInProgress,
        ModulesInitialized
    };

    bool TryInitializeIn(const std::string& sceneName);
    void HandleOnSceneLoaded();
    void InitializeEnabledModules();
    void RunPhase(std::string_view verb, void (IQZBaseModuleProxy::*start)());
    /// True when that was the last answer of the phase.
    bool CountAnswer(const std::string& moduleKey);
    void HandleOnModuleInitialized(const std::string& moduleKey);
    void HandleOnAllModulesInitialized();
    void HandleOnModuleLaunched(const std::string& moduleKey);
    void HandleOnModuleScreenRequest(const std::string& moduleKey);
    void HandleOnModuleOnScreenEvent(const std::string& moduleKey, bool isModuleOnScreen);

    /// Excluded modules live on here, since one may be running when it is excluded.
    Modules owned;
    std::vector<Ref<IQZBaseModuleProxy>> moduleProxies;
    std::vector<Ref<IQZBaseModuleProxy>> moduleProxiesInBackground;
    std::vector<std::string> pendingModulesKeys;
    ModuleProxyManagerState state = ModuleProxyManagerState::PendingModuleInitialization;
    bool isLaunchModulesPending = false;
};
