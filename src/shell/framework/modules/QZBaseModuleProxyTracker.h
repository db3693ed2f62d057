#pragma once

#include "engine/Prelude.h"
#include "shell/framework/modules/IQZBaseModuleProxy.h"

/// Reports the modules that are slow to initialise. It unblocks nothing, and goes when its watch is over.
class QZBaseModuleProxyTracker : public Component {
public:
    static constexpr float ModuleProxyInitializationMaxTime = 5;

    static void Describe(Type<QZBaseModuleProxyTracker>& type);
    static Ref<QZBaseModuleProxyTracker> Instance() { return KeptSingleton<QZBaseModuleProxyTracker>(); }

    void TryStartTrackingModuleInitialization(std::vector<Ref<IQZBaseModuleProxy>> moduleProxies);

private:
    void HandleOnModuleInitialized(const std::string& moduleKey);
    void ReportSlowModules();
    void Finish();

    std::vector<Ref<IQZBaseModuleProxy>> pendingModuleProxies;
    Pending watch;
};
