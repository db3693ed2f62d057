#pragma once

#include "engine/objects/Component.h"
#include "shell/game/title/CrosspromotionHelpers.h"

class QZRaycastReceiver;
class RemoteSettingsChangeSceneDecoration;
class StartSceneGlobalAnimator;
class StartSceneLogoLocalizator;
class StartScenePlayButton;
class StartSceneSoundHelper;

/// Runs the title screen: the cut-scene on the first visit of a run, then the play button and the parents' overlay.
class StartSceneManager : public Component {
public:
    NESTED_ENUM(CPHelperType, CP2, CP2andCP3);

    static void Describe(Type<StartSceneManager>& type);

    void OnCreated() override;
    void OnDestroyed() override;

protected:
    virtual void LoadMainScene();

private:
    void OnQzFrameworkInitialized();
    void StartGame();
    void AnimateInCutsceneAndControls();
    void AnimateInControls();
    void ShowStartScreenImmediately();
    void ShowOverlay(CrosspromotionAction action);
    void HandleOnTouchGlobalReceiver();
    void HandleOnPlayButtonTouched();

    CPHelperType cpHelperType = CPHelperType::CP2;
    Ref<StartScenePlayButton> playButton;
    Ref<StartSceneSoundHelper> soundHelper;
    Ref<StartSceneLogoLocalizator> logoLocalizator;
    Ref<StartSceneGlobalAnimator> globalAnimator;
    /// Covers the screen, for skipping.
    Ref<QZRaycastReceiver> globalReceiver;
    Ref<RemoteSettingsChangeSceneDecoration> seasonManager;
    std::unique_ptr<IOddmereCPHelper> cpHelper;
};
