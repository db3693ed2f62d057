/*
 * Leads the title from creation to the main scene. OnCreated readies the parts and loads the
 * framework, and only its callback sets up the cross-promotion and starts the game. The first
 * visit of a run plays the cut-scene and waits for OnAnimationComplete, later ones show the end
 * state at once; both end in ShowOverlay. A touch on the play button takes the overlay away again
 * and loads the main scene once the button has shrunk.
 */
#include "shell/game/title/StartSceneManager.h"

#include "common/helpers/QualityHelper.h"
#include "common/input/QZRaycastReceiver.h"
#include "common/sound/SoundPlayer.h"
#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/objects/SeasonalLooks.h"
#include "core/scenes/ui/MainUI.h"
#include "engine/drawing/Drawing.h"
#include "engine/objects/Scenes.h"
#include "services/parents_center/center/QZMyCenter.h"
#include "services/parents_center/wechat/QZWeChat.h"
#include "shell/game/family/GrownUpScreens.h"
#include "shell/game/family/LinkPopOut.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/loading/OddmereQZFrameworkInitializer.h"
#include "shell/game/services/OddmereGameSettings.h"
#include "shell/game/services/OddmereMusicPlayer.h"
#include "shell/game/services/OddmerePlayerPrefsHelper.h"
#include "shell/game/services/OddmereRemoteConfig.h"
#include "shell/game/title/StartSceneBackButtonManager.h"
#include "shell/game/title/StartSceneGlobalAnimator.h"
#include "shell/game/title/StartSceneLogoLocalizator.h"
#include "shell/game/title/StartScenePlayButton.h"
#include "shell/game/title/StartSceneSoundHelper.h"
#include "shell/localisation/QZBaseLanguageManager.h"

namespace {

constexpr float PlayButtonOutSeconds = 0.6f;

constinit PerRun<bool> wasVisited;

} // namespace

void StartSceneManager::Describe(Type<StartSceneManager>& type) {
    type.Base<Component>()
        .Optional("cpHelperType", &StartSceneManager::cpHelperType)
        .Required("playButton", &StartSceneManager::playButton)
        .Required("soundHelper", &StartSceneManager::soundHelper)
        .Required("logoLocalizator", &StartSceneManager::logoLocalizator)
        .Required("globalAnimator", &StartSceneManager::globalAnimator)
        .Required("globalReceiver", &StartSceneManager::globalReceiver)
        .Derived("seasonManager", &StartSceneManager::seasonManager);
}

void StartSceneManager::OnCreated() {
    // Only the type is chosen here; no panel moves before Setup. With CP2andCP3 Setup hides the
    // panel, otherwise it plays the stored action, at that point still None, which does nothing.
    if (cpHelperType == CPHelperType::CP2andCP3)
        cpHelper = std::make_unique<CPDeluxeHelper>();
    else
        cpHelper = std::make_unique<StartSceneCrosspromotionHelper>();

    // Initialize leaves the button disabled, so no touch gets through while the framework loads.
    playButton->Initialize();
    playButton->OnButtonTouched.Bind(this, &StartSceneManager::HandleOnPlayButtonTouched);
    soundHelper->Initialize();
    logoLocalizator->Initialize();
    globalAnimator->Initialize();
    LinkerGameGlobalManager::UpdateHolidayAtlantisAndDesertState();
    if (seasonManager) seasonManager->Initialize();
    Drawing::Warm();

    LinkerGameGlobalManager::Instance()->FrameworkInitializer()->LoadFramework(
        {this, &StartSceneManager::OnQzFrameworkInitialized});
}

void StartSceneManager::OnQzFrameworkInitialized() {
    LinkerGameGlobalManager::Instance()->CheckUpdate();
    // Comes before StartGame: on a later visit that shows the panel at once, and the Setup of
    // CPDeluxeHelper would hide it again.
    cpHelper->Setup();
    OddmereGameSettings::Setup();
    StartGame();
    OddmereRemoteConfig::Instance();
    QZBaseLanguageManager::Instance().LoadModuleLanguage("PopOut");
}

void StartSceneManager::StartGame() {
    Scenes::SetActive(Self()->GetScene());
    // The exchange gives false once per run, which picks the cut-scene, and true on each later
    // visit.
    if (std::exchange(*wasVisited, true))
        ShowStartScreenImmediately();
    else
        AnimateInCutsceneAndControls();
    OddmereMusicPlayer::AssertPresent();
}

void StartSceneManager::AnimateInCutsceneAndControls() {
    QualityHelper::SelectQuality();
    // The very first time, everybody sees it through.
    OddmerePlayerPrefsHelper& preferences = OddmerePlayerPrefsHelper::Instance();
    // The flag is cleared before the cut-scene starts, so one broken off midway still counts as
    // seen.
    if (preferences.firstRunEver)
        preferences.SaveFirstRunEver(false);
    else
        globalReceiver->OnTouch.Bind(this, &StartSceneManager::HandleOnTouchGlobalReceiver);

    globalAnimator->OnAnimationComplete.Bind(this, &StartSceneManager::AnimateInControls);
    globalAnimator->StartAnimation();
}

void StartSceneManager::AnimateInControls() {
    playButton->EnableButton();
    ShowOverlay(CrosspromotionAction::AnimateIn);
}

void StartSceneManager::ShowStartScreenImmediately() {
    // OnAnimationComplete is not raised on this path, so the button and the overlay are handled
    // here directly.
    playButton->EnableButton();
    globalAnimator->ShowFinalAnimationImmediately();
    ShowOverlay(CrosspromotionAction::Show);
}

void StartSceneManager::ShowOverlay(CrosspromotionAction action) {
    cpHelper->ChangeAction(action);
    QZMyCenter::Instance().ShowMyCenter();
    if (LinkerGameGlobalManager::IsFirstWeChatPopUp()) {
        LinkerGameGlobalManager::SetIsFirstWeChatPopUp(false);
        QZWeChat::Instance().AnimateInWeChatPopup();
    }
    LinkPopOut::TryToPopOut();
    MainUI::Instance()->Show();
    StartSceneBackButtonManager::SetCanPopOut(true);
}

void StartSceneManager::HandleOnTouchGlobalReceiver() {
    // The skip is tried last, so a touch made while a grown-up screen is in the way does not use
    // it up.
    if (GrownUpScreens::AreInTheWay() || !globalAnimator->TrySkipAnimation()) return;
    globalReceiver->OnTouch.RemoveAll(this);
    // The skip has already raised the event and brought in the controls. Unbinding before it would
    // leave the title without them.
    globalAnimator->OnAnimationComplete.RemoveAll(this);
}

void StartSceneManager::HandleOnPlayButtonTouched() {
    if (GrownUpScreens::AreInTheWay() || OddmereLoader::IsLoading()) return;
    StartSceneSoundHelper::GetSoundPlayer()->Play(StartSceneGlobalValues::SoundPlayButton);
    MainUI::Instance()->Hide();
    QZMyCenter::Instance().HideMyCenter();
    cpHelper->ChangeAction(CrosspromotionAction::AnimatedOut);
    // Stops a second touch while the button shrinks, as loading starts only after those 0.6
    // seconds.
    playButton->DisableButton();
    globalAnimator->AnimateOutPlayButton({this, &StartSceneManager::LoadMainScene}, PlayButtonOutSeconds);
    StartSceneBackButtonManager::SetCanPopOut(false);
}

void StartSceneManager::LoadMainScene() {
    OddmereLoader::LoadSceneWithId(LinkerGameGlobalManager::MainSceneId());
}

void StartSceneManager::OnDestroyed() {
    if (Engine::IsQuitting()) return;
    // Differs from the AnimatedOut that the play button asked for, so ChangeAction passes it on
    // and the panel goes at once.
    cpHelper->ChangeAction(CrosspromotionAction::Hide);
    QZWeChat::Instance().AnimateOutWeChatPopup();
    QZMyCenter::Instance().HideMyCenterInstantly();
}
