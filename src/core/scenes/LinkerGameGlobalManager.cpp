/*
 * Runs the app from launch to quit on one kept component. Start opens the starter scene or, when a
 * sibling app asked for a location, loads the framework and goes there. Afterwards control comes
 * in through the focus, quit and scene switch callbacks. They share isReloadingSaveData and
 * stampAtFocusLoss, which MayWrite turns into one answer; it is asked before a scene is saved, so
 * that an old document does not replace a sibling's newer one. When focus returns, CatchUp reads
 * what changed and reloads.
 */
#include "core/scenes/LinkerGameGlobalManager.h"

#include "common/helpers/QualityHelper.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/saving/SaveDataManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/RemoteSettingsHelper.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/drawing/sheets/SheetLibrary.h"
#include "engine/objects/Scenes.h"
#include "services/guard/gate/QZParentsLockManager.h"
#include "services/parents_center/wechat/QZWeChat.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"
#include "shell/game/family/AppFamily.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/family/QZApplicationLinkerManager.h"
#include "shell/game/family/UpdateChecker.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/loading/OddmereQZFrameworkInitializer.h"
#include "shell/game/services/OddmereAnalyticsHelper.h"
#include "shell/game/services/OddmereGameSettings.h"

namespace {

constexpr float StartDelaySeconds = 0.5f;
// Used both as the pause after focus returns and as the step between looks at a sibling's
// progress.
constexpr float PollSeconds = 0.1f;
/// How long a sibling may take to finish writing.
constexpr float LongestWaitSeconds = 5;

} // namespace

void LinkerGameGlobalManager::Describe(Type<LinkerGameGlobalManager>& type) {
    type.Base<Component>();
}

Ref<LinkerGameGlobalManager> LinkerGameGlobalManager::Instance() {
    const Ref<LinkerGameGlobalManager> manager = KeptSingleton<LinkerGameGlobalManager>();
    manager->Self()->SetName("GlobalManager");
    return manager;
}

LinkerGameGlobalManager::Globals& LinkerGameGlobalManager::Values() {
    return RunValue<Globals>();
}

Games LinkerGameGlobalManager::GameName() {
    return OddmereGameName::GameName();
}

int LinkerGameGlobalManager::MainSceneId() {
    return OddmereGameName::MainSceneID();
}

void LinkerGameGlobalManager::ResetItemsLog() {
    OddmereAnalyticsHelper::ResetItemsLog();
}

Ref<OddmereQZFrameworkInitializer> LinkerGameGlobalManager::FrameworkInitializer() {
    return Self()->GetOrAdd<OddmereQZFrameworkInitializer>();
}

// A request made during a load is dropped, not kept for later, so a caller that needs it must ask
// again after the load.
void LinkerGameGlobalManager::ToggleInput(bool enable) {
    if (!OddmereLoader::IsLoading()) OddmereGameSettings::ToggleInput(enable);
}

// Starting

void LinkerGameGlobalManager::Initialize() {
    StartRoutine(Start());
    StartRoutine(ReadAhead());
}

Routine LinkerGameGlobalManager::ReadAhead() {
    // The shared templates, then the sheets of the shared pictures: a file a frame while the app starts, rather than
    // all of them in the first location's entry.
    while (TemplateLibrary::ReadAheadShared()) co_await NextFrame{};
    while (SheetLibrary::Packaged().ReadAheadShared()) co_await NextFrame{};
}

Routine LinkerGameGlobalManager::Start() {
    QualityHelper::SelectQuality();
    ItemDraggablePoolManager::Instance();
    co_await NextFrame{};

    DetectTargetPlatform();
    UpdateHolidayAtlantisAndDesertState();
    // Asked once and kept over the pause below, since asking uses the request up.
    const std::optional<int> target = HasUsedPortal();
    co_await Seconds{StartDelaySeconds};

    // Empty and 0 differ: empty means no portal and opens the starter scene, while 0 goes on to
    // LoadScene, which turns it into the main location.
    if (!target) {
        Scenes::Load(QZSTARTER_SCENE_NAME);
        co_return;
    }
    // Until LoadTargetScene clears this, OnAppFocus does nothing, so neither a save nor a catch-up
    // starts before the framework is there.
    isLoadingFramework = true;
    SetIsFirstWeChatPopUp(false);
    QZWeChat::Instance().AnimateOutWeChatPopup();
    FrameworkInitializer()->LoadFramework({this, [this, id = *target] { LoadTargetScene(id); }});
}

void LinkerGameGlobalManager::DetectTargetPlatform() {
    constexpr std::pair<QZPlatform, PlatformType> Stores[] = {{QZPlatform::IOS, PlatformType::IOS},
                                                              {QZPlatform::Google, PlatformType::GOOGLE},
                                                              {QZPlatform::Amazon, PlatformType::AMAZON},
                                                              {QZPlatform::Huawei, PlatformType::HUAWEI}};
    // A platform that is not in the table leaves TargetPlatform as it was, which is IOS by
    // default.
    for (const auto& [platform, store] : Stores)
        if (QZBaseRuntimePlatformHelper::GetTargetPlatform() == platform) Values().TargetPlatform = store;
}

std::optional<int> LinkerGameGlobalManager::HasUsedPortal() {
    int sourceIndex = 0, target = 0;
    if (!QZApplicationLinkerManager::HasPortal(sourceIndex, target)) return std::nullopt;
    // Widened before the multiplication, because the index comes from another app and a large one
    // could overflow an int.
    Log::Info("LInkerGameGlobalManager: portal game index is {}", std::int64_t(sourceIndex) * IdsPerGame);
    // The source is given as its number divided by IdsPerGame: if that were 100, the game numbered
    // 300 would match index 3. No match only means that nothing is logged.
    for (const Games source : EnumValues<Games>()) {
        if (int(source) / IdsPerGame != sourceIndex) continue;
        Log::Info("LInkerGameGlobalManager: portal game name is {}", EnumName(source));
        OddmereAnalyticsHelper::LogOpenFromPortal(EnumName(source));
    }

    // 0 passes without a check, as it stands for the main location. Any other target must belong
    // to this app and be one of its locations, or the request counts as none.
    if (target == 0 || (ItemTypeHelper::GetGame(target) == GameName() && AppFamily::HasLocation(target))) return target;
    Log::Warning("LinkerGameGlobalManager: ignoring a portal to {}, which is no location of this app.", target);
    return std::nullopt;
}

void LinkerGameGlobalManager::LoadTargetScene(int targetSceneID) {
    isLoadingFramework = false;
    Log::Info("global start LoadTargetScene {}", targetSceneID);
    LoadScene(targetSceneID);
    // The update question waits for the loader to complete. The handler removes itself, so later
    // loads do not call it.
    OddmereLoader::OnLoaderCompleted().Bind(this, &LinkerGameGlobalManager::OnLoadingAnimationOutComplete);
}

void LinkerGameGlobalManager::OnLoadingAnimationOutComplete() {
    OddmereLoader::OnLoaderCompleted().Remove(this, &LinkerGameGlobalManager::OnLoadingAnimationOutComplete);
    CheckUpdate();
}

// Switching and saving

void LinkerGameGlobalManager::LoadScene(int targetSceneID, bool reloadData) {
    if (targetSceneID == 0) targetSceneID = MainSceneId();
    Log::Info("LinkerGameGlobalManager: load scene {}, {}", targetSceneID, reloadData ? " reload save data." : ".");
    OddmereGameSettings::Setup();
    // Read before the load is requested, so that the new scene is built from the fresh document.
    if (reloadData) SaveDataManager::LoadData(true);
    OddmereLoader::LoadSceneWithId(targetSceneID);
}

void LinkerGameGlobalManager::HandleSwitchingScene(std::string_view, std::string_view) {
    if (const Ref<LocalSceneManager> manager = LocalSceneManager::Find()) {
        // Saving has to come first: CleanDynamicItems marks the scene as not initialized, and
        // SaveSceneData then refuses.
        if (MayWrite()) manager->SaveSceneData();
        manager->CleanDynamicItems();
    }
    // The outdated scene is gone by now, and the next one may be saved again.
    isReloadingSaveData = false;
}

// A scene waiting for its reload is never written. Otherwise writing is allowed without a stamp,
// with an unchanged stamp, or when the change did not come from outside. With stamp A at focus
// loss and A now, the answer is yes; with B now, IsDataModifiedOutside decides.
bool LinkerGameGlobalManager::MayWrite() const {
    if (isReloadingSaveData) return false;
    return !stampAtFocusLoss || *stampAtFocusLoss == SaveDataManager::WriteStamp() ||
           !SaveDataManager::IsDataModifiedOutside();
}

void LinkerGameGlobalManager::TrySaveGameState() {
    if (!OddmereLoader::IsLoading()) SaveGameState();
}

void LinkerGameGlobalManager::SaveGameState() {
    // Find instead of Instance, since a scene that is no location is normal here and should not
    // log an error.
    const Ref<LocalSceneManager> manager = LocalSceneManager::Find();
    if (manager && !manager->SandBoxMode() && MayWrite()) manager->SaveSceneData();
}

void LinkerGameGlobalManager::OnAppQuit() {
    ResetItemsLog();
    // Also while a cover is closing over a scene that the switch would have saved a moment later.
    SaveGameState();
    if (MayWrite()) SaveDataManager::SaveDataModifier(SaveDataManager::SaveDataEndState);
}

// Living with the siblings

void LinkerGameGlobalManager::OnAppFocus(bool focused) {
    if (isLoadingFramework) return;
    if (focused) {
        StartRoutine(CatchUp());
        return;
    }
    TrySaveGameState();
    // Taken after the save, so that this app's own write does not look like a change. If writing
    // is not allowed, an earlier stamp stays and goes on blocking.
    if (MayWrite()) stampAtFocusLoss = SaveDataManager::WriteStamp();
}

Routine LinkerGameGlobalManager::CatchUp() {
    ToggleInput(false);
    co_await Seconds{PollSeconds};
    // While the parents' lock is up input stays off; TryOpenStore turns it on when the lock
    // closes.
    if (!parentLockShown) ToggleInput(true);
    // The loading screen would ignore the requests below.
    while (OddmereLoader::IsLoading()) co_await NextFrame{};

    if (const std::optional<int> target = HasUsedPortal()) {
        ResetItemsLog();
        LoadScene(*target, true);
        // Follows what the loader really does. If it were set with no switch coming, nothing would
        // clear it and no later save would be written.
        isReloadingSaveData = OddmereLoader::IsLoading();
    } else if (SaveDataManager::IsDataModifiedOutside()) {
        if (!SaveDataManager::IsFinishSaveData() && OddmereLoader::CurrentSceneName() != OddmereLoader::SceneStart)
            co_await WaitForSibling();
        ResetItemsLog();
        ReloadCurrentScene();
    }
    stampAtFocusLoss.reset();
    // Focus may have been lost again during the waits above, so the stamp is then taken afresh.
    if (!Engine::Current().HasFocus()) stampAtFocusLoss = SaveDataManager::WriteStamp();
}

Routine LinkerGameGlobalManager::WaitForSibling() {
    // Paused before the reload is requested, so that it is held until the sibling has finished or
    // the wait is over.
    OddmereLoader::PauseLoadWhiteScene();
    OddmereLoader::ReloadCurrentScene(false);
    isReloadingSaveData = OddmereLoader::IsLoading();
    // Steps of 0.1 up to 5 seconds give about fifty looks; after that the load goes on with
    // whatever the file holds.
    for (float waited = 0; waited <= LongestWaitSeconds && !SaveDataManager::IsFinishSaveData(); waited += PollSeconds)
        co_await Seconds{PollSeconds};
    OddmereLoader::ResumeLoadWhiteScene();
}

void LinkerGameGlobalManager::ReloadCurrentScene() {
    SaveDataManager::SaveDataModifier(SaveDataManager::SaveDataStartState);
    SaveDataManager::LoadData(true);
    SaveDataManager::SaveDataModifier(SaveDataManager::SaveDataEndState);
    // The start scene shows nothing of the save, so the fresh document is enough.
    if (OddmereLoader::CurrentSceneName() == OddmereLoader::SceneStart) return;

    Log::Info("LinkerGameGlobalManager: Data modified from other game, reloading scene.");
    if (OddmereLoader::CurrentSceneName() == OddmereLoader::SceneSharedStreet)
        OddmereLoader::LoadSceneWithId(MainSceneId());
    else
        OddmereLoader::ReloadCurrentScene(false);
    isReloadingSaveData = OddmereLoader::IsLoading();
}

// Updating

void LinkerGameGlobalManager::CheckUpdate() {
    if (!std::exchange(shouldCheckUpdate, false)) return;
    // Input goes off only when a message was opened. Its answer brings it back: at once on a
    // refusal, otherwise after the parents' lock.
    if (UpdateChecker::CheckForUpdate({this, &LinkerGameGlobalManager::OnUpdateMessageClosed})) ToggleInput(false);
}

void LinkerGameGlobalManager::OnUpdateMessageClosed(bool accepted) {
    if (!accepted) {
        ToggleInput(true);
        return;
    }
    // Set before the lock opens, so that a CatchUp running meanwhile leaves input off.
    parentLockShown = true;
    QZParentsLockManager::Show({this, &LinkerGameGlobalManager::TryOpenStore});
}

void LinkerGameGlobalManager::TryOpenStore(bool passed) {
    parentLockShown = false;
    ToggleInput(true);
    if (!passed) return;
    const std::optional<std::string> link = RemoteSettingsHelper::TryGetAppStoreLink(GameName(), TargetPlatform());
    Log::Info("LinkerGameGlobalManager: Trying to get remote store link for game {}, received : {}",
              EnumName(GameName()), link.value_or(""));
    // Without a link no store opens, and the log line above shows an empty text.
    if (link) QZApplicationLinkerManager::TryOpenAppstore(*link);
}

void PortalInfo::Describe(Type<PortalInfo>& type) {
    type.Optional("sceneId", &PortalInfo::sceneId).Optional("zoomInPoint", &PortalInfo::zoomInPoint);
}
