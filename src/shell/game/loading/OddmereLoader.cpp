/*
 * Covers a scene switch with a fading background and loading pictures, saves and replaces the
 * scene behind them, and uncovers the result. A request goes to BaseLoader, whose loading scene
 * creates this component. From OnCreated on, the end of a fade or load starts the next stage:
 * cover, settle and save, load, set up, uncover, finish. The static calls and the stages meet in
 * one shared state, where flags can hold a switch at two points. Because a forced reload can
 * overtake a switch, StartLoading, OnSceneLoaded and Finish ask IsRetired first.
 */
#include "shell/game/loading/OddmereLoader.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ui/MainUI.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/objects/Scenes.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/loading/BaseLoader.h"
#include "shell/game/loading/OddmereLoaderAnimation.h"
#include "shell/game/services/OddmereGameSettings.h"
#include "shell/game/timing/TimeRecorder.h"

namespace {

/// Each fade, and each rest between two.
constexpr float BeatSeconds = 0.5f;

// Outlives the single loader, which is new for each switch: cover lets the next loader read how
// far the last one had faded. canRealLoading holds WaitThenLoad, isPaused holds Uncover.
struct State {
    std::string currentSceneName{OddmereLoader::SceneStart};
    std::string previousSceneName;
    bool isPaused = false;
    bool canRealLoading = true;
    int recorderID = 0;
    Ref<Renderer> cover;

    Event<> onLoadingAnimationInStart;
    Event<const std::string&> onSceneSwitch;
    Event<> onLoadingAnimationInComplete;
    Event<> onLoadProcessComplete;
    Event<> onLoaderCompleted;
};

constinit PerRun<State> state;

/// Ends a white hold, and tells whether a new switch may begin.
bool AcceptRequest() {
    state->canRealLoading = true;
    return !BaseLoader::IsLoading();
}

/// Where the player goes when a scene cannot be had: to the main location, or else to the title.
std::string FallbackFor(std::string_view scene) {
    const std::string main = ItemTypeHelper::GetSceneName(OddmereGameName::MainSceneID());
    // A missing ordinary scene leads to the main one; if the main scene itself was asked for, or
    // does not exist, the answer is the title. The title is not checked in turn, so the search
    // ends there.
    std::string fallback = scene != main && Scenes::Exists(main) ? main : std::string(OddmereLoader::SceneStart);
    Log::Warning("OddmereLoader: cannot load '{}', going to '{}' instead.", scene, fallback);
    return fallback;
}

std::string OrFallback(std::string_view scene) {
    return Scenes::Exists(scene) ? std::string(scene) : FallbackFor(scene);
}

void SwitchTo(std::string_view scene) {
    // OrFallback returns a copy before SetSceneName shifts the names, which matters when scene is
    // a view of previousSceneName, as it is from LoadPreviousScene.
    OddmereLoader::SetSceneName(OrFallback(scene));
    BaseLoader::LoadScene(state->currentSceneName);
}

void SwitchTimedTo(const std::string& scene) {
    state->recorderID = TimeRecorder::StartRecord("load " + scene);
    SwitchTo(scene);
}

void ShowFrames(Ref<VectorSprite> sprite, const std::vector<Picture>& frames) {
    if (frames.empty()) return;
    sprite->SetPicture(frames.front());
    const Ref<StreetSVGAnimator> animator = sprite->Get<StreetSVGAnimator>();
    animator->SetFrames(frames);
    animator->Restart();
}

} // namespace

void OddmereLoader::Describe(Type<OddmereLoader>& type) {
    type.Base<Component>()
        .Required("baseLoader", &OddmereLoader::baseLoader)
        .Required("loaderBackground", &OddmereLoader::loaderBackground)
        .Required("mainAnimation", &OddmereLoader::mainAnimation)
        .Required("secondryAnimation", &OddmereLoader::secondryAnimation)
        .Required("thirdAnimation", &OddmereLoader::thirdAnimation)
        .Required("backdrop", &OddmereLoader::backdrop)
        .Required("disc", &OddmereLoader::disc)
        .Required("animation", &OddmereLoader::animation);
}

bool OddmereLoader::IsLoading() {
    return BaseLoader::IsLoading();
}

const std::string& OddmereLoader::CurrentSceneName() {
    return state->currentSceneName;
}

const std::string& OddmereLoader::PreviousSceneName() {
    return state->previousSceneName;
}

void OddmereLoader::SetSceneName(std::string name) {
    state->previousSceneName = std::exchange(state->currentSceneName, std::move(name));
}

void OddmereLoader::LoadSceneWithId(int sceneId) {
    if (AcceptRequest()) SwitchTimedTo(ItemTypeHelper::GetSceneName(sceneId));
}

void OddmereLoader::LoadStartScene() {
    if (AcceptRequest()) SwitchTo(SceneStart);
}

void OddmereLoader::LoadSharedStreet() {
    if (!AcceptRequest()) return;
    // The active scene may differ from the recorded name, as on the parents page, so it is put in
    // place first; SetSceneName then moves it to previousSceneName, where LoadPreviousScene finds
    // it.
    state->currentSceneName = Scenes::Active()->Name();
    SwitchTo(SceneSharedStreet);
}

void OddmereLoader::LoadPreviousScene() {
    if (AcceptRequest() && !state->previousSceneName.empty()) SwitchTimedTo(state->previousSceneName);
}

void OddmereLoader::LoadParentsPageLandscape() {
    if (!AcceptRequest()) return;
    // Loaded past SwitchTo, so both recorded names stay, and ReloadCurrentScene leads back to the
    // scene recorded before this page.
    if (Scenes::Exists(SceneParentsPage))
        BaseLoader::LoadScene(std::string(SceneParentsPage));
    else
        SwitchTo(SceneParentsPage);
}

void OddmereLoader::ReloadCurrentScene(bool force) {
    if (force || !IsLoading()) BaseLoader::LoadScene(state->currentSceneName);
}

void OddmereLoader::PauseLoadWhiteScene() {
    state->canRealLoading = false;
}

void OddmereLoader::ResumeLoadWhiteScene() {
    state->canRealLoading = true;
}

void OddmereLoader::Pause() {
    ResumeLoadWhiteScene();
    // Only a running switch can be paused, and OnCreated clears the flag, so a pause does not
    // carry over into the next switch.
    if (IsLoading()) state->isPaused = true;
}

void OddmereLoader::Resume() {
    ResumeLoadWhiteScene();
    if (IsLoading()) state->isPaused = false;
}

Event<>& OddmereLoader::OnLoadingAnimationInStart() {
    return state->onLoadingAnimationInStart;
}
Event<const std::string&>& OddmereLoader::OnSceneSwitch() {
    return state->onSceneSwitch;
}
Event<>& OddmereLoader::OnLoadingAnimationInComplete() {
    return state->onLoadingAnimationInComplete;
}
Event<>& OddmereLoader::OnLoadProcessComplete() {
    return state->onLoadProcessComplete;
}
Event<>& OddmereLoader::OnLoaderCompleted() {
    return state->onLoaderCompleted;
}

void OddmereLoader::OnCreated() {
    state->isPaused = false;
    baseLoader->OnLoadSequenceComplete.Bind(this, &OddmereLoader::OnSceneLoaded);
    Guard(this, [this] { PickPicture(); });
    SetPictureAlpha(0);

    // A forced reload goes on from the cover that it replaces, so that a half-built scene is never seen.
    loaderBackground->SetAlpha(state->cover ? state->cover->Alpha() : 0);
    // Replaced only after the old cover's alpha was read: if that stood at 0.6, the new cover
    // starts at 0.6 and still takes the full beat to reach 1.
    state->cover = loaderBackground;
    loaderTweener = loaderBackground->FadeTo(1, BeatSeconds).OnComplete({this, &OddmereLoader::OnCovered});
    state->onLoadingAnimationInStart.Raise();
    OddmereGameSettings::ToggleSound(false);
}

void OddmereLoader::PickPicture() {
    backdrop->SetPicture(OddmereLoaderAnimation::Instance()->backdrop);
    disc->SetPicture(OddmereLoaderAnimation::Instance()->disc);
    const LoaderAnimationData data = OddmereLoaderAnimation::GetAnimationData();
    ShowFrames(mainAnimation, data.MainAnimation);
    ShowFrames(secondryAnimation, data.SecondryAnimation);
    ShowFrames(thirdAnimation, data.ThirdAnimation);
    if (!data.Clip.empty()) animation->Play(data.Clip);
    // The scene that it covers is shown already.
    Drawing::Warm(*Self());
}

void OddmereLoader::SetPictureAlpha(float alpha) {
    for (const Ref<VectorSprite>& sprite : {backdrop, disc, mainAnimation, secondryAnimation, thirdAnimation})
        sprite->SetAlpha(alpha);
}

Tween OddmereLoader::FadePictures(float from, float to) {
    // Cover and pictures share this tween handle. Killing the old tween keeps a fade-in that is
    // still running from writing alphas against a fade-out.
    loaderTweener.Kill();
    return loaderTweener = Tweens::Value(this, from, to, BeatSeconds, [this](float alpha) { SetPictureAlpha(alpha); });
}

void OddmereLoader::OnCovered() {
    StartRoutine(WaitThenLoad());
}

Routine OddmereLoader::WaitThenLoad() {
    // What the scene has under way arrives first, with its endings (a meal is eaten, a fall lands), so that the
    // save of the switch finds it done; only what is left is then put at its end in silence.
    if (const Ref<LocalSceneManager> scene = LocalSceneManager::Find()) scene->SettleScene();
    Tweens::SettleAll();
    OddmereGameSettings::ToggleInput(false);
    Guard(this, [] { MainUI::Instance()->Hide(); });
    CallNextFrame({this, [this] { FadePictures(0, 1); }});

    while (!state->canRealLoading) co_await NextFrame{};
    co_await Seconds{BeatSeconds};
    StartLoading();
}

void OddmereLoader::StartLoading() {
    // A forced reload may have come during the waits before this call; its own loader then does
    // the saving and loading.
    if (baseLoader->IsRetired()) return;
    // A copy, since GetSceneName returns a reference to shared text that a handler could replace
    // by starting a forced reload.
    const std::string target = BaseLoader::GetSceneName();
    state->onSceneSwitch.Raise(target);
    Guard(this, [&] { LinkerGameGlobalManager::Instance()->HandleSwitchingScene(Scenes::Active()->Name(), target); });
    state->onLoadingAnimationInComplete.Raise();
    baseLoader->StartLoading();
}

void OddmereLoader::OnSceneLoaded() {
    if (baseLoader->IsRetired()) return;
    const std::string target = BaseLoader::GetSceneName();
    // A failed load shows in the active scene's name. The start scene is accepted whatever that
    // name is, which ends the retries: an ordinary scene fails and leads to main, main fails and
    // leads to start.
    if (Scenes::Active()->Name() != target && target != SceneStart) {
        state->currentSceneName = FallbackFor(target);
        baseLoader->LoadInstead(state->currentSceneName);
        return;
    }
    // The scenery is rasterised while the pictures fade, and the items once they are in their places.
    Drawing::Warm();
    FadePictures(1, 0).OnComplete({this, &OddmereLoader::InitializeScene});
    // Comes while the pictures still fade, half a second before InitializeScene, so a handler can
    // still call Pause in time for Uncover.
    state->onLoadProcessComplete.Raise();
}

void OddmereLoader::InitializeScene() {
    if (const Ref<LocalSceneManager> manager = LocalSceneManager::Find())
        Guard(manager, [&] { manager->Initialize(); });
    TimeRecorder::StopRecord(state->recorderID);
    StartRoutine(Uncover());
}

Routine OddmereLoader::Uncover() {
    Drawing::Warm();
    while (state->isPaused) co_await NextFrame{};
    // isPaused is not read again from here on, so a later Pause no longer holds this cover.
    co_await Seconds{BeatSeconds};
    while (!Drawing::IsWarm()) co_await NextFrame{};
    loaderTweener = loaderBackground->FadeTo(0, BeatSeconds).OnComplete({this, &OddmereLoader::Finish});
}

void OddmereLoader::Finish() {
    // The newer switch needs input and sound off, so a retired loader must not turn them on.
    if (baseLoader->IsRetired()) return;
    OddmereGameSettings::ToggleInput(true);
    OddmereGameSettings::ToggleSound(true);
    // First, so that a handler may switch input off again or start the next switch.
    baseLoader->CompleteLoading();
    state->onLoaderCompleted.Raise();
}
