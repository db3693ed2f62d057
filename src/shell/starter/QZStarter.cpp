/*
 * Drives the start-up scene from its first frame to its unloading. Control moves by events: the
 * proxy reports the modules ready, the player reports the intro done, and the next scene is then
 * loaded on top of this one. Release later fades the background out and unloads the scene. The two
 * static events are kept outside the component, so listeners can subscribe before it exists and
 * still hear that it is gone.
 */
#include "shell/starter/QZStarter.h"

#include "engine/objects/Scenes.h"
#include "shell/framework/QZBase.h"
#include "shell/starter/QZStarterLogHelper.h"
#include "shell/starter/QZStarterProxy.h"
#include "shell/starter/intro/QZStarterFader.h"
#include "shell/starter/intro/QZStarterPlayer.h"
#include "shell/ui/device/QZDeepLinker.h"

namespace {

constexpr float ReleaseFadeSeconds = 1.6f;

struct Notices {
    Event<> starterLoaded;
    Event<> releaseComplete;
};
PerRun<Notices> notices;

void HandleSceneUnloaded(const std::string& sceneName) {
    if (sceneName != QZStarter::SceneName) return;
    Scenes::OnUnloaded().Remove(nullptr, &HandleSceneUnloaded);
    QZStarterLogHelper::Log("Release complete.");
    notices->releaseComplete.Raise();
    notices->releaseComplete.Clear();
}

} // namespace

void QZStarter::Describe(Type<QZStarter>& type) {
    type.Base<Component>()
        .Required("player", &QZStarter::player)
        .Required("backgroundFader", &QZStarter::backgroundFader);
}

Event<>& QZStarter::OnStarterLoaded() {
    return notices->starterLoaded;
}

Event<>& QZStarter::OnReleaseComplete() {
    return notices->releaseComplete;
}

int QZStarter::GetNextSceneIndex() {
    // The scene that follows this one in the build list: with QZStarter at index 0, the result is
    // 1.
    return IndexOf(Scenes::BuildList(), SceneName) + 1;
}

bool QZStarter::IsStarterVideoPlaying() const {
    return player->IsStarterVideoPlaying();
}

void QZStarter::OnFirstFrame() {
    // A second copy of the component stops here and leaves the registered one in charge.
    if (IsPresent()) return;
    QZStarterLogHelper::Log("Initializing.");
    ExistingSingleton<QZStarter>() = this;
    OnStarterLoaded().Raise();
    state = QZStarterState::Busy;

    player->OnComplete.Add(this, &QZStarter::CompleteIntro);
    player->Initialize();

    QZBase::Instance(); // its boot makes the proxy
    const Ref<QZStarterProxy> proxy = QZStarterProxy::Instance();
    // The modules may have finished before this frame. Their event is raised once, so the flag is
    // checked first; a late subscriber would wait for good.
    if (proxy->IsAllModulesInitialized()) return StartIntro();
    proxy->OnAllModulesInitialized.Add(this, &QZStarter::StartIntro);
}

void QZStarter::StartIntro() {
    if (QZDeepLinker::HasAccessPointData()) {
        QZStarterLogHelper::Log("Skipping intro video due to deep links.");
        return CompleteIntro();
    }
    QZStarterLogHelper::Log("Playing intro video.");
    player->Play();
}

void QZStarter::CompleteIntro() {
    player->OnComplete.RemoveAll(this);
    OnIntroComplete.Raise();
    StartRoutine(LoadNextScene());
}

Routine QZStarter::LoadNextScene() {
    QZStarterLogHelper::Log("Loading the next scene.");
    const SceneLoad load = Scenes::LoadAsync(Scenes::BuildList().at(GetNextSceneIndex()), LoadMode::Additive);
    co_await load;
    // Only Busy turns into Idle, so a state that has already moved on to Releasing is not
    // overwritten.
    if (state == QZStarterState::Busy) state = QZStarterState::Idle;
    QZStarterLogHelper::Log("Loading completed. Waiting to be released.");
}

void QZStarter::Release() {
    if (std::exchange(isReleasePending, true)) return QZStarterLogHelper::Log("Release is already pending.");
    QZStarterLogHelper::Log("Trying to release.");
    StartRoutine(FadeAway());
}

Routine QZStarter::FadeAway() {
    if (state != QZStarterState::Idle) co_await NextFrame{};
    QZStarterLogHelper::Log("Releasing.");
    state = QZStarterState::Releasing;
    backgroundFader->FadeOut(ReleaseFadeSeconds, {this, &QZStarter::Unload});
    // Listeners hear of the release as the fade begins; Unload follows when its 1.6 seconds are
    // over.
    OnReleaseStart.Raise();
}

void QZStarter::Unload() {
    QZStarterLogHelper::Log("Background fade out complete.");
    // Bound before the unload is requested so that the notice cannot be missed. A free function
    // takes it because this component goes away with its scene.
    Scenes::OnUnloaded().Bind(nullptr, &HandleSceneUnloaded);
    Scenes::Unload(SceneName);
}
