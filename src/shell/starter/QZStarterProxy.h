#pragma once

#include "shell/framework/proxies/QZBaseStarterProxyManager.h"

/// Joins the framework and the start-up scene, whichever of them comes first.
class QZStarterProxy : public IStarterProxy {
public:
    static void Describe(Type<QZStarterProxy>& type);
    /// Empty before the framework has booted.
    static Ref<QZStarterProxy> Instance() { return ExistingSingleton<QZStarterProxy>(); }

    void Initialize() override;
    bool IsShowingIntro() const override;
    bool IsAllModulesInitialized() const { return isAllModulesInitialized; }

    /// Once.
    Event<> OnAllModulesInitialized;

private:
    void RegisterOnStarter();
    void HandleAllModulesInitialized();
    void HandleReleaseStart();

    bool isAllModulesInitialized = false;
};
