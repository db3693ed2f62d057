#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

class BaseLoader;
class ClipPlayer;
class Renderer;
class VectorSprite;

/// The road of every scene switch after start-up, and the loading screen that covers it.
/// A request while a switch runs is dropped, but still ends a white hold.
class OddmereLoader : public Component {
public:
    static constexpr std::string_view SceneStart = "start";
    static constexpr std::string_view SceneSharedStreet = "SharedStreet";
    static constexpr std::string_view SceneParentsPage = "CsParentsPageLandscape";

    static void Describe(Type<OddmereLoader>& type);

    /// From a request until the cover has gone.
    static bool IsLoading();
    static const std::string& CurrentSceneName();
    /// Empty until the first switch.
    static const std::string& PreviousSceneName();
    static void SetSceneName(std::string name);

    static void LoadSceneWithId(int sceneId);
    static void LoadStartScene();
    static void LoadSharedStreet();
    static void LoadPreviousScene();
    static void LoadParentsPageLandscape();
    /// With `force`, this takes over from a running switch.
    static void ReloadCurrentScene(bool force);

    /// The white hold: a covered switch waits before it saves or loads anything.
    static void PauseLoadWhiteScene();
    static void ResumeLoadWhiteScene();
    /// Keeps the cover of the running switch on after the new scene is set up.
    static void Pause();
    static void Resume();

    // In the order in which a switch raises them.
    static Event<>& OnLoadingAnimationInStart();
    static Event<const std::string&>& OnSceneSwitch();
    /// The old scene is saved and about to go.
    static Event<>& OnLoadingAnimationInComplete();
    /// The new scene is loaded, but not yet built from the save.
    static Event<>& OnLoadProcessComplete();
    /// The cover has gone, and input and sound are on again.
    static Event<>& OnLoaderCompleted();

    void OnCreated() override;

private:
    void PickPicture();
    void SetPictureAlpha(float alpha);
    Tween FadePictures(float from, float to);
    void OnCovered();
    Routine WaitThenLoad();
    void StartLoading();
    void OnSceneLoaded();
    void InitializeScene();
    Routine Uncover();
    void Finish();

    Ref<BaseLoader> baseLoader;
    Ref<Renderer> loaderBackground;
    Ref<VectorSprite> mainAnimation;
    Ref<VectorSprite> secondryAnimation;
    Ref<VectorSprite> thirdAnimation;
    Ref<VectorSprite> backdrop;
    Ref<VectorSprite> disc;
    Ref<ClipPlayer> animation;
    Tween loaderTweener;
};
