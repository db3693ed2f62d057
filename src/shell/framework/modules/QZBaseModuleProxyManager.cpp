/*
 * Takes the modules through initializing and launching and passes the screen between them. The
 * constructor keeps the enabled ones in start order. TryInitializeModules begins the first phase
 * in an allowed scene or waits for one; LaunchEnabledModules begins the second and brings the
 * first forward if it has not begun. A phase calls the modules in turn and ends when the last
 * pending key has been answered by an event, with state deciding which answers count. A module
 * that makes way for another is remembered and brought back when the screen is free.
 */
#include "shell/framework/modules/QZBaseModuleProxyManager.h"

#include "common/events/FrameworkEvents.h"
#include "common/helpers/QZLogger.h"
#include "engine/data/Settings.h"
#include "engine/objects/Scenes.h"
#include "shell/framework/modules/QZBaseModuleProxyTracker.h"

#include <ranges>

namespace {

using Hub = QZBaseEventAggregator;

constexpr std::string_view Tag = "<color=orange>QZBaseModuleProxyManager</color>";
// The position is the priority, so the order of the entries matters.
constexpr std::array<std::string_view, 2> ModulePriorityList{QZBaseModuleKeys::QZMyCenter,
                                                             QZBaseModuleKeys::QZAnalytics};

// Pairs compare their first part first, and false sorts before true, so framework modules precede
// game proxies whatever their priority. QZMyCenter gets {false, 0}, QZAnalytics {false, 1},
// QZUpdater {false, 2}, and a game proxy without a listed key {true, 2}.
std::pair<bool, int> StartRank(Ref<IQZBaseModuleProxy> module) {
    const int priority = IndexOf(ModulePriorityList, module->GetModuleKey());
    return {module.Is<QZBaseGameProxy>(), priority < 0 ? Count(ModulePriorityList) : priority};
}

} // namespace

void QZBaseModuleAutoInitializationConfig::Describe(Type<QZBaseModuleAutoInitializationConfig>& type) {
    type.Required("scenesForInitializingModules", &QZBaseModuleAutoInitializationConfig::scenesForInitializingModules);
}

QZBaseModuleAutoInitializationConfig QZBaseModuleAutoInitializationConfig::GetConfig() {
    return DecodeStrictly<QZBaseModuleAutoInitializationConfig>(Settings::Get("QZBaseModuleAutoInitializationConfig"));
}

QZBaseModuleProxyManager::Modules QZBaseModuleProxyManager::CreateCandidates() {
    // From QZWeChat down to QZAnalytics.
    Modules candidates = Implementations<IQZBaseModuleProxy>();
    // The order matters beyond this function: modules of equal rank start in it, since the
    // constructor's sort is stable.
    std::ranges::reverse(candidates);
    return candidates;
}

QZBaseModuleProxyManager::QZBaseModuleProxyManager(Modules candidates, std::vector<std::string> enabledKeys) {
    Hub::GetEvent<OnModuleInitializedEvent>().Subscribe(this, &QZBaseModuleProxyManager::HandleOnModuleInitialized);
    Hub::GetEvent<OnModuleLaunchedEvent>().Subscribe(this, &QZBaseModuleProxyManager::HandleOnModuleLaunched);
    Hub::GetEvent<OnModuleScreenRequestEvent>().Subscribe(this, &QZBaseModuleProxyManager::HandleOnModuleScreenRequest);
    Hub::GetEvent<OnModuleOnScreenEvent>().Subscribe(this, &QZBaseModuleProxyManager::HandleOnModuleOnScreenEvent);

    // Backwards, so that of two with one key the later is kept.
    for (auto& candidate : candidates | std::views::reverse) {
        const std::string key = candidate->GetModuleKey();
        // Using up the key is what catches duplicates: the candidate met first takes it, and a
        // second with the same key finds it gone. Keys that match no candidate are ignored.
        if (RemoveFirst(enabledKeys, key)) {
            QZLogger::Log(Tag, fmt::format("Module proxy {} instantiated properly.", key));
        } else if (dynamic_cast<QZBaseGameProxy*>(candidate.get())) {
            QZLogger::Log(Tag, "Instantiated game proxy " + key);
        } else {
            QZLogger::Log(
                Tag, fmt::format("Removing module proxy for {}. Module is disabled or its key is duplicated.", key));
            continue;
        }
        // Inserting in front undoes the backward walk: candidates 1, 2, 3 are met as 3, 2, 1 and
        // end as 1, 2, 3. The pointer has to be taken before the move below empties the candidate.
        moduleProxies.insert(moduleProxies.begin(), candidate.get());
        owned.push_back(std::move(candidate));
    }
    std::ranges::stable_sort(moduleProxies, std::less(), StartRank);
}

// The modules leave the start list but stay in owned. Pending keys are not touched, so call this
// before a phase begins; otherwise the phase still waits for them.
void QZBaseModuleProxyManager::ExcludeModulesByName(const std::vector<std::string>& moduleNames) {
    std::erase_if(moduleProxies, [&](const auto& module) { return Contains(moduleNames, module->GetModuleKey()); });
}

// The two phases

void QZBaseModuleProxyManager::TryInitializeModules() {
    if (state != ModuleProxyManagerState::PendingModuleInitialization) return;
    const std::string sceneName = Scenes::Active()->Name();
    if (TryInitializeIn(sceneName)) return;
    QZLogger::Log(Tag, fmt::format("Won't initialize modules in scene: {}. Will wait for scene to change or for Launch "
                                   "modules to be called.",
                                   sceneName));
    Scenes::OnLoaded().Bind(this, &QZBaseModuleProxyManager::HandleOnSceneLoaded);
}

void QZBaseModuleProxyManager::HandleOnSceneLoaded() {
    if (state != ModuleProxyManagerState::PendingModuleInitialization) return;
    // Looks at all loaded scenes, as the allowed one need not be the active one, and stops at the
    // first match because the modules are then already started.
    for (const Ref<Scene>& scene : Scenes::Loaded())
        if (TryInitializeIn(scene->Name())) return;
}

bool QZBaseModuleProxyManager::TryInitializeIn(const std::string& sceneName) {
    const bool isAllowed =
        Contains(QZBaseModuleAutoInitializationConfig::GetConfig().scenesForInitializingModules, sceneName);
    QZLogger::Log(Tag, (isAllowed ? "Initializing modules in scene: " : "Can't modules in scene: ") + sceneName);
    if (isAllowed) InitializeEnabledModules();
    return isAllowed;
}

void QZBaseModuleProxyManager::InitializeEnabledModules() {
    Scenes::OnLoaded().RemoveAll(this);
    // Must be set before a module is called: one may answer from inside Initialize, and answers
    // count only in this state.
    state = ModuleProxyManagerState::ModulesInitializationInProgress;
    QZBaseModuleProxyTracker::Instance()->TryStartTrackingModuleInitialization(moduleProxies);
    // Without modules no answer would ever come to end the phase, so it ends here.
    if (moduleProxies.empty()) return HandleOnAllModulesInitialized();
    RunPhase("Initializing", &IQZBaseModuleProxy::Initialize);
}

void QZBaseModuleProxyManager::LaunchEnabledModules() {
    if (state == ModuleProxyManagerState::ModulesInitialized) {
        if (!moduleProxies.empty()) return RunPhase("Loading", &IQZBaseModuleProxy::Launch);
        QZLogger::Log(Tag, "Could not find any enabled modules to initialize. Skipping the step. ");
        return OnAllModulesLaunched.Raise();
    }
    // Noted before initializing begins, because the modules may all answer at once and
    // HandleOnAllModulesInitialized reads the flag there. If initializing is already under way,
    // the note is all that is needed.
    isLaunchModulesPending = true;
    if (state == ModuleProxyManagerState::ModulesInitializationInProgress) return;
    QZLogger::Log(Tag, "Will Initialize modules then launch. ");
    InitializeEnabledModules();
}

void QZBaseModuleProxyManager::RunPhase(std::string_view verb, void (IQZBaseModuleProxy::*start)()) {
    // Modules answer from inside the call, and the last answer may run the whole next phase there.
    const auto modules = moduleProxies;
    pendingModulesKeys.clear();
    // All keys are noted before the first call. If each were added just before its own call, a
    // module answering at once would empty the list and end the phase with others not yet started.
    for (const auto& module : modules) pendingModulesKeys.push_back(module->GetModuleKey());
    for (const auto& module : modules) {
        QZLogger::Log(Tag, fmt::format("{} module with key {}", verb, module->GetModuleKey()));
        Guard(module, [&] { ((*module).*start)(); });
    }
}

// True only for the answer that empties the list. With QZMyCenter and QZUpdater pending, the first
// answer gives false and the second true. A repeated or unexpected key gives false and changes
// nothing, so it cannot end a phase again.
bool QZBaseModuleProxyManager::CountAnswer(const std::string& moduleKey) {
    if (!RemoveFirst(pendingModulesKeys, moduleKey)) return false;
    QZLogger::Log(Tag, pendingModulesKeys.empty()
                           ? "There are no more pending modules."
                           : "Waiting for following modules.\n\t-> " + Join(pendingModulesKeys, "\n\t-> "));
    return pendingModulesKeys.empty();
}

void QZBaseModuleProxyManager::HandleOnModuleInitialized(const std::string& moduleKey) {
    QZLogger::Log(Tag, "Initialized module with key " + moduleKey);
    if (state == ModuleProxyManagerState::ModulesInitializationInProgress && CountAnswer(moduleKey))
        HandleOnAllModulesInitialized();
}

void QZBaseModuleProxyManager::HandleOnAllModulesInitialized() {
    QZLogger::Log(Tag, "Initialized all modules.");
    state = ModuleProxyManagerState::ModulesInitialized;
    OnAllModulesInitialized.Raise();
    // The flag is cleared before the launch starts, so one request leads to one launch.
    if (std::exchange(isLaunchModulesPending, false)) LaunchEnabledModules();
}

void QZBaseModuleProxyManager::HandleOnModuleLaunched(const std::string& moduleKey) {
    QZLogger::Log(Tag, "Launched module with key " + moduleKey);
    // Launching has no state of its own, which lets LaunchEnabledModules run again and fill the
    // pending list anew.
    if (state == ModuleProxyManagerState::ModulesInitialized && CountAnswer(moduleKey)) OnAllModulesLaunched.Raise();
}

// The screen

Ref<IQZBaseModuleProxy> QZBaseModuleProxyManager::GetModuleOnScreen() const {
    // Searched from the back, so of several modules on screen the one latest in start order counts
    // as being in front.
    for (const auto& module : moduleProxies | std::views::reverse)
        if (module->IsModuleOnScreen()) return module;
    return {};
}

bool QZBaseModuleProxyManager::LogCurrentModuleOnScreen() const {
    const auto module = GetModuleOnScreen();
    if (module) QZLogger::Log(Tag, fmt::format("Module with key {} is on screen.", module->GetModuleKey()));
    return bool(module);
}

Ref<IQZBaseModuleProxy> QZBaseModuleProxyManager::GetModuleByKey(std::string_view moduleKey) const {
    for (const auto& module : moduleProxies | std::views::reverse)
        if (module->GetModuleKey() == moduleKey) return module;
    return {};
}

void QZBaseModuleProxyManager::HandleOnModuleScreenRequest(const std::string& moduleKey) {
    if (const auto inFront = GetModuleOnScreen()) {
        // A module that will not move keeps the screen and the request is denied. That is the
        // inherited default, so a game proxy that does not override it blocks requests while it is
        // on screen.
        if (!inFront->TryMoveModuleToBackground()) return Hub::GetEvent<OnModuleScreenDeniedEvent>().Publish(moduleKey);
        moduleProxiesInBackground.push_back(inFront);
    }
    Hub::GetEvent<OnModuleScreenGrantedEvent>().Publish(moduleKey);
}

void QZBaseModuleProxyManager::HandleOnModuleOnScreenEvent(const std::string& moduleKey, bool isModuleOnScreen) {
    if (!isModuleOnScreen) {
        // This module left the screen only to make way for another, so nothing behind it may be
        // brought back now.
        if (const auto module = GetModuleByKey(moduleKey); module && module->IsModuleInTheBackground()) return;
        // The module that made way last returns first; one that does not return is dropped and the
        // next is tried. Once one is back, OnModuleOnScreen is not raised for the closing, as the
        // game is still covered.
        while (!moduleProxiesInBackground.empty()) {
            const auto behind = moduleProxiesInBackground.back();
            moduleProxiesInBackground.pop_back();
            if (behind->TryMoveModuleToScreen()) return;
        }
    }
    OnModuleOnScreen.Raise(moduleKey, isModuleOnScreen);
}
