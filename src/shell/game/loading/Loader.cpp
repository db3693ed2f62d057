/*
 * Switches scenes in steps that alternate between an animation clip and scene loads. LoadScene
 * opens the loading scene on top; the clip's event calls OnAnimatedIn, which starts the empty
 * scene, and OnFrame then moves one state further whenever the current load is done. The last step
 * lets the clip run on to OnAnimatedOut, which frees the way for another request. The request, the
 * running load and the events live in one shared sequence, so that callers can subscribe before a
 * loader exists.
 */
#include "shell/game/loading/Loader.h"

#include "engine/animation/ClipPlayer.h"

namespace {

constexpr std::string_view LoadingSceneName = "loader";
constexpr std::string_view EmptySceneName = "empty";

struct Sequence {
    std::string nextScene;
    bool loading = false;
    bool useASync = true;
    SceneLoad loadingOperation;

    Event<Ref<Loader>> onStartLoadSequence, onLoadAnimationInComplete, onLoadAdditionalScenes, onLoadSequenceComplete,
        onLoadAnimationOutComplete;
};

constinit PerRun<Sequence> sequence;

} // namespace

void Loader::Describe(Type<Loader>& type) {
    type.Base<Component>()
        .Required("animation", &Loader::animation)
        .Action("OnAnimatedIn", &Loader::OnAnimatedIn)
        .Action("OnAnimatedOut", &Loader::OnAnimatedOut);
}

void Loader::LoadScene(std::string sceneName) {
    if (std::exchange(sequence->loading, true)) return;
    sequence->nextScene = std::move(sceneName);
    sequence->loadingOperation = sequence->useASync ? StagioLoader::LoadLevelAdditiveAsync(LoadingSceneName)
                                                    : StagioLoader::LoadLevelAdditive(LoadingSceneName);
}

bool Loader::IsLoading() {
    return sequence->loading;
}

const std::string& Loader::GetLoadingScene() {
    return sequence->nextScene;
}

void Loader::SetUseASync(bool useASync) {
    sequence->useASync = useASync;
}

Event<Ref<Loader>>& Loader::OnStartLoadSequence() {
    return sequence->onStartLoadSequence;
}
Event<Ref<Loader>>& Loader::OnLoadAnimationInComplete() {
    return sequence->onLoadAnimationInComplete;
}
Event<Ref<Loader>>& Loader::OnLoadAdditionalScenes() {
    return sequence->onLoadAdditionalScenes;
}
Event<Ref<Loader>>& Loader::OnLoadSequenceComplete() {
    return sequence->onLoadSequenceComplete;
}
Event<Ref<Loader>>& Loader::OnLoadAnimationOutComplete() {
    return sequence->onLoadAnimationOutComplete;
}

void Loader::OnFirstFrame() {
    Log::Info("Start loader");
    OnStartLoadSequence().Raise(this);
    Self()->KeepAcrossScenes();
    animation->Play();
    animation->Sample();
}

void Loader::OnAnimatedIn() {
    // Holds the clip in its covered pose until OnFrame sets the speed back to 1.
    animation->GetClip().speed = 0;
    state = State::LoadingEmpty;
    OnLoadAnimationInComplete().Raise(this);
    sequence->loadingOperation = StagioLoader::LoadLevel(EmptySceneName);
}

void Loader::OnFrame() {
    // In AnimatingIn no branch below matches, so a finished load of the loading scene changes
    // nothing until the clip has called OnAnimatedIn.
    if (!sequence->loadingOperation.IsDone()) return;
    if (state == State::LoadingEmpty) {
        state = State::LoadingScene;
        sequence->loadingOperation = sequence->useASync ? StagioLoader::LoadLevelAsync(sequence->nextScene)
                                                        : StagioLoader::LoadLevel(sequence->nextScene);
    } else if (state == State::LoadingScene) {
        // The finished operation is not replaced here, so the next OnFrame already leaves this
        // state.
        state = State::LoadingAdditional;
        OnLoadAdditionalScenes().Raise(this);
    } else if (state == State::LoadingAdditional) {
        state = State::AnimatingOut;
        animation->GetClip().speed = 1;
        OnLoadSequenceComplete().Raise(this);
    }
}

void Loader::OnAnimatedOut() {
    // Cleared before the event, so that a handler may call LoadScene at once.
    sequence->loading = false;
    OnLoadAnimationOutComplete().Raise(this);
    Self()->Destroy();
}
