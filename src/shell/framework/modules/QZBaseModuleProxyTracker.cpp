/*
 * Watches a list of modules until they have all reported their initialisation or the time limit
 * runs out. Starting stores the list, subscribes to the shared event and sets a timer. Answers
 * shrink the list, and the timer reports whatever is still in it. Both ways end in Finish, which
 * destroys the object, so one tracker serves one watch.
 */
#include "shell/framework/modules/QZBaseModuleProxyTracker.h"

#include "common/events/FrameworkEvents.h"
#include "common/helpers/QZLogger.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/backends/StagioAnalyticsManager.h"

namespace {
constexpr std::string_view Tag = "QZBaseModuleProxyTracker";
}

void QZBaseModuleProxyTracker::Describe(Type<QZBaseModuleProxyTracker>& type) {
    type.Base<Component>();
}

void QZBaseModuleProxyTracker::TryStartTrackingModuleInitialization(
    std::vector<Ref<IQZBaseModuleProxy>> moduleProxies) {
    pendingModuleProxies = std::move(moduleProxies);
    if (pendingModuleProxies.empty()) {
        QZLogger::Log(Tag, "No modules to track.");
        return Finish();
    }
    QZBaseEventAggregator::GetEvent<OnModuleInitializedEvent>().Subscribe(
        this, &QZBaseModuleProxyTracker::HandleOnModuleInitialized);
    QZLogger::Log(Tag, fmt::format("Will start tracking modules initialization for {} modules over {} seconds.",
                                   pendingModuleProxies.size(), ModuleProxyInitializationMaxTime));
    watch = CallAfter(ModuleProxyInitializationMaxTime, {this, &QZBaseModuleProxyTracker::ReportSlowModules});
}

void QZBaseModuleProxyTracker::HandleOnModuleInitialized(const std::string& moduleKey) {
    // A null reference counts as answered, so it cannot hold the watch open.
    const auto hasAnswered = [&](const auto& module) { return !module || module->GetModuleKey() == moduleKey; };
    // Goes on only when this answer removed something and nothing is left. A key that is not
    // awaited, such as a repeated one, normally removes nothing and changes nothing.
    if (std::erase_if(pendingModuleProxies, hasAnswered) == 0 || !pendingModuleProxies.empty()) return;
    QZLogger::Log(Tag, "All modules initialized.");
    Finish();
}

void QZBaseModuleProxyTracker::ReportSlowModules() {
    // The nulls must go first, because the count in the report and the loop below take each entry
    // to be a live module.
    std::erase(pendingModuleProxies, nullptr);
    std::string report = fmt::format("{} failed to initialize within {} seconds:\n", pendingModuleProxies.size(),
                                     ModuleProxyInitializationMaxTime);
    bool hasGame = false, hasFramework = false;
    for (const auto& module : pendingModuleProxies) {
        report += module->GetModuleKey() + "\n";
        (module.Is<QZBaseGameProxy>() ? hasGame : hasFramework) = true;
    }
    // The start-up is stuck on these, which must show although the framework's logger is off.
    Log::Warning("{}: {}", Tag, report);
    // Game modules alone give "Game", framework modules alone "Framework", and a mixture
    // "FrameworkAndGame".
    const char* proxyType = !hasGame ? "Framework" : !hasFramework ? "Game" : "FrameworkAndGame";
    QZAnalytics::Instance().StagioAnalytics().LogEvent("QZBase_ModuleProxyInitializationFailed",
                                                       {{"ProxyType", proxyType}});
    Finish();
}

void QZBaseModuleProxyTracker::Finish() {
    QZLogger::Log(Tag, "Destroying.");
    pendingModuleProxies.clear();
    // Without this the timer could still report slow modules after all had answered in time.
    watch.Cancel();
    ExistingSingleton<QZBaseModuleProxyTracker>() = nullptr;
    Self()->Destroy();
}
