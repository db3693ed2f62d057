/*
 * Sets up the hub once on its first frame and then turns taps on portals and store icons into a
 * journey. Setup weighs three things for an area: whether its app is installed, whether it has a
 * store link, and whether the location is in this build. A tap either opens the store page or
 * zooms the camera in, and Enter runs when the zoom is done, to load a scene here or open the
 * sibling app. currentPortalState blocks further taps from the start of the zoom.
 */
#include "shell/game/hub/SharedStreet.h"

#include "common/sound/SoundPlayer.h"
#include "content/characters/Animal.h"
#include "content/props/animation/TreeAnimation.h"
#include "core/scenes/RemoteSettingsHelper.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ui/MainUI.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/GrownUpScreens.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/family/QZApplicationLinkerManager.h"
#include "shell/game/hub/ComingSoonSign.h"
#include "shell/game/hub/IconLinkToAppStoreDownload.h"
#include "shell/game/hub/SecretAnimalSign.h"
#include "shell/game/hub/SharedStreetCamera.h"
#include "shell/game/hub/SharedStreetPortal.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/services/OddmereAnalyticsHelper.h"
#include "shell/game/services/OddmereRemoteConfig.h"
#include "shell/game/title/StartSceneLogoLocalizator.h"

namespace {

constexpr float FirstSignSeconds = 0.01f;
constexpr float BetweenSignsSeconds = 0.2f;

// Lives for the run and not for the scene, so a return to the hub skips the staggered entrance of
// the secret signs.
constinit PerRun<bool> wasOpened;

} // namespace

void SharedStreet::Describe(Type<SharedStreet>& type) {
    type.Base<Component>().Required("camera", &SharedStreet::camera).Derived("soundPlayer", &SharedStreet::soundPlayer);
}

void SharedStreet::PlaySound(std::string_view soundName, Ref<Object> at) {
    // Callers need no hub: without one, or without its sound player, the sound is dropped.
    const Ref<SharedStreet> hub = ExistingSingleton<SharedStreet>();
    if (hub && hub->soundPlayer) hub->soundPlayer->Play(soundName, at);
}

bool SharedStreet::HasGameInstalled(Games game) {
    const std::string appUrl = OddmereApplicationLinkerHelper::GetAppURL(game);
    Log::Info("Link appURL = {}", appUrl);
    return QZApplicationLinkerManager::HasApplicationInstalled(appUrl);
}

bool SharedStreet::HasGameStoreLink(Games game) {
    // The running app counts as having a link without a lookup.
    if (game == OddmereGameName::GameName()) return true;
    // An area that has no locations yet has no app in any store either.
    return AppFamily::IsInBuild(game) &&
           RemoteSettingsHelper::TryGetAppStoreLink(game, LinkerGameGlobalManager::TargetPlatform());
}

void SharedStreet::OnFirstFrame() {
    // Must come before the signs are set up, because their sounds find the hub through this
    // singleton.
    ExistingSingleton<SharedStreet>() = this;
    camera->Initialize(1);
    SetUpPortals();
    SetUpSigns();
    SetUpSecretSigns();
    if (const auto trees = GetInChildren<TreeAnimation>()) trees->PlayIdleAnimation();
    MainUI::Instance()->Show();
}

// An installed app whose location is absent gets a barrier. One that is installed, or that can be
// had from the store while the remote switch allows it, gets a working portal. The rest are
// disabled.
void SharedStreet::SetUpPortals() {
    for (const auto& portal : GetAllInChildren<SharedStreetPortal>()) {
        const Games area = ItemTypeHelper::GetGame(portal->Info().sceneId);
        const bool isInstalled = HasGameInstalled(area);
        if (isInstalled && !AppFamily::HasLocation(portal->Info().sceneId))
            portal->PutUpBarrier();
        else if (isInstalled || (HasGameStoreLink(area) && OddmereRemoteConfig::Instance().IsLinkToStoreEnabled()))
            portal->Initialize({this, &SharedStreet::OnPortalTouch});
        else
            portal->Disable();
    }
}

void SharedStreet::SetUpSigns() {
    // The sign is for areas that can be neither opened nor fetched, so it and the store icon do
    // not show for the same area.
    for (const auto& sign : GetAllInChildren<ComingSoonSign>())
        sign->ToggleEnable(!HasGameInstalled(sign->GameName()) && !HasGameStoreLink(sign->GameName()));
    for (const auto& title : GetAllInChildren<StartSceneLogoLocalizator>()) title->Initialize();

    const bool isGoogle = LinkerGameGlobalManager::TargetPlatform() == PlatformType::GOOGLE;
    for (const auto& icon : GetAllInChildren<IconLinkToAppStoreDownload>()) {
        icon->ToggleEnable(isGoogle && !HasGameInstalled(icon->GameName()) && HasGameStoreLink(icon->GameName()));
        icon->Init({this, &SharedStreet::OnPortalTouch});
    }
}

void SharedStreet::SetUpSecretSigns() {
    const bool firstTimeOpen = !std::exchange(*wasOpened, true);
    const auto& isHidden = Animal::SecretAnimalDictionary();
    float delay = FirstSignSeconds;
    // Inactive signs are included, so they are set up and take a place in the stagger too.
    for (const auto& sign : GetAllInChildren<SecretAnimalSign>(Inactive::Include)) {
        // The dictionary's false means that the animal is no longer hidden. An animal with no
        // entry is treated as still hidden.
        if (isHidden.contains(sign->GetAnimalType()) && !isHidden.at(sign->GetAnimalType()))
            sign->Disappear();
        else if (firstTimeOpen)
            sign->Appear(delay);
        else
            sign->Pulse();
        // Grows for signs that stay away as well, so each keeps its slot: the first three start at
        // 0.01, 0.21 and 0.41 seconds.
        delay += BetweenSignsSeconds;
    }
}

// Serves portals and store icons alike. An icon's made-up scene id matters for its area alone as
// long as the app is missing.
void SharedStreet::OnPortalTouch(const PortalInfo& portalInfo) {
    if (currentPortalState == PortalStateEnum::ZoomIn || OddmereLoader::IsLoading()) return;
    MainUI::Instance()->Show();

    const int sceneId = portalInfo.sceneId;
    const Games area = ItemTypeHelper::GetGame(sceneId);
    if (area != OddmereGameName::GameName()) {
        // Asked again at the tap, since the app may have been installed or removed after the
        // portals were set up.
        const bool isInstalled = HasGameInstalled(area);
        Log::Info("has game {} {} installed  = {}", EnumName(OddmereGameName::GameName()), sceneId,
                  isInstalled ? "True" : "False");
        if (!isInstalled) {
            OddmereAnalyticsHelper::LogTapGamePortal(ItemTypeHelper::GetSceneName(sceneId), false);
            GrownUpScreens::OpenStorePage(area);
            return;
        }
    }
    // Set before the zoom starts, so a second tap during the zoom is ignored.
    currentPortalState = PortalStateEnum::ZoomIn;
    camera->ZoomIn(portalInfo.ZoomInPosition(), {this, [this, sceneId] { Enter(sceneId); }});
}

void SharedStreet::Enter(int sceneId) {
    OddmereAnalyticsHelper::LogTapGamePortal(ItemTypeHelper::GetSceneName(sceneId), true);
    if (ItemTypeHelper::GetGame(sceneId) == OddmereGameName::GameName()) {
        OddmereLoader::LoadSceneWithId(sceneId);
    } else if (!QZApplicationLinkerManager::TryOpenApplication(OddmereApplicationLinkerHelper::GetAppURL(sceneId),
                                                               sceneId)) {
        // The app could not be opened, so the hub must become usable again: the state is freed for
        // new taps and the zoom, with its white mask, is undone.
        currentPortalState = PortalStateEnum::Free;
        camera->ResetZoom();
    }
}
