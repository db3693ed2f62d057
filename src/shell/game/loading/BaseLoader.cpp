/*
 * Runs a scene switch on shared state that names the target and the loader in charge. LoadScene
 * opens the loading scene, whose loader registers itself in OnCreated; StartLoading then opens the
 * empty scene, loads the target and reports the end through an event. CompleteLoading must follow,
 * or IsLoading stays true.
 */
#include "shell/game/loading/BaseLoader.h"

#include "engine/objects/Scenes.h"

namespace {

struct Switch {
    std::string sceneName;
    bool isLoading = false;
    /// Empty from a request until its loading scene has opened.
    Ref<BaseLoader> loader;
};

constinit PerRun<Switch> running;
/// The loader of the last switch, which outlives the scenes until the next one retires it.
constinit PerRun<Ref<BaseLoader>> lastLoader;

} // namespace

void BaseLoader::Describe(Type<BaseLoader>& type) {
    type.Base<Component>();
}

// Overwriting the whole record also empties loader, so an earlier loader counts as retired from
// this moment, before the new one exists.
void BaseLoader::LoadScene(std::string sceneName) {
    *running = {.sceneName = std::move(sceneName), .isLoading = true};
    Scenes::LoadAsync(SceneLoader, LoadMode::Additive);
}

bool BaseLoader::IsLoading() {
    return running->isLoading;
}

const std::string& BaseLoader::GetSceneName() {
    return running->sceneName;
}

bool BaseLoader::IsRetired() const {
    return running->loader != this;
}

void BaseLoader::OnCreated() {
    Self()->KeepAcrossScenes();
    running->loader = this;
    if (const Ref<BaseLoader> retired = std::exchange(*lastLoader, this)) retired->Self()->Destroy();
}

void BaseLoader::StartLoading() {
    StartRoutine(Load());
}

void BaseLoader::LoadInstead(std::string sceneName) {
    running->sceneName = std::move(sceneName);
    StartLoading();
}

Routine BaseLoader::Load() {
    const SceneLoad emptying = Scenes::LoadAsync(SceneEmpty);
    co_await emptying;
    const SceneLoad load = Scenes::LoadAsync(running->sceneName);
    while (!load.IsDone()) {
        OnLoadingInProgress.Raise(load.Progress());
        co_await NextFrame{};
    }
    OnLoadSequenceComplete.Raise();
}

void BaseLoader::CompleteLoading() {
    // A retired loader leaves the flag alone, since it now belongs to the newer switch.
    if (!IsRetired()) running->isLoading = false;
    Self()->Destroy();
}
