#pragma once

#include "core/scenes/ids/Games.h"
#include "engine/objects/Component.h"

class OddmereQZFrameworkInitializer;

/// The app's controller, which outlives scenes: it starts the app, saves at each switch, on losing focus and on
/// quitting, and catches up with what a sibling app did meanwhile.
class LinkerGameGlobalManager : public Component {
public:
    /// What holds for the whole run.
    struct Globals {
        PlatformType TargetPlatform = PlatformType::IOS;
        OddmereSeason CurrentSeason = OddmereSeason::Normal;
        int CurrentSeasonVersion = -1;
        bool ShowAtlantisAndDesert = true;
        int ShowAtlantisAndDesertVersion = -1;
        bool IsFirstWeChatPopUp = true;
    };

    static constexpr std::string_view QZSTARTER_SCENE_NAME = "QZStarter";

    static void Describe(Type<LinkerGameGlobalManager>& type);
    static Ref<LinkerGameGlobalManager> Instance();

    static Globals& Values();
    static PlatformType TargetPlatform() { return Values().TargetPlatform; }
    static OddmereSeason CurrentSeason() { return Values().CurrentSeason; }
    static bool ShowAtlantisAndDesert() { return Values().ShowAtlantisAndDesert; }
    static bool IsFirstWeChatPopUp() { return Values().IsFirstWeChatPopUp; }
    static void SetIsFirstWeChatPopUp(bool isFirst) { Values().IsFirstWeChatPopUp = isFirst; }
    static Games GameName();
    static int MainSceneId();
    static int GameIndex() { return int(GameName()) / IdsPerGame; }
    static void ResetItemsLog();
    static void UpdateHolidayAtlantisAndDesertState() { Values().ShowAtlantisAndDesert = true; }

    /// Starts the app.
    void Initialize();
    Ref<OddmereQZFrameworkInitializer> FrameworkInitializer();
    /// 0 is the app's main location.
    void LoadScene(int targetSceneID, bool reloadData = false);
    /// The loading screen's cover is up: the old scene is saved and emptied.
    void HandleSwitchingScene(std::string_view oldScene, std::string_view newScene);
    void TrySaveGameState();
    /// Only the first call of a run acts.
    void CheckUpdate();
    /// Does nothing during a load.
    void ToggleInput(bool enable);

    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;

private:
    Routine Start();
    Routine ReadAhead();
    Routine CatchUp();
    Routine WaitForSibling();
    void DetectTargetPlatform();
    /// The location that a sibling app sent the player to. Asking uses the request up.
    std::optional<int> HasUsedPortal();
    void LoadTargetScene(int targetSceneID);
    void OnLoadingAnimationOutComplete();
    void ReloadCurrentScene();
    void SaveGameState();
    /// False while this app's document is older than the file.
    bool MayWrite() const;
    void OnUpdateMessageClosed(bool accepted);
    void TryOpenStore(bool passed);

    bool isLoadingFramework = false;
    /// The scene on screen was built from a document that a sibling has since replaced, so it must not be saved.
    bool isReloadingSaveData = false;
    /// The state of the shared files, from losing focus until the siblings' doings have been looked at.
    std::optional<std::string> stampAtFocusLoss;
    bool shouldCheckUpdate = true;
    bool parentLockShown = false;
};

/// One portal of the hub map.
struct PortalInfo {
    static void Describe(Type<PortalInfo>& type);

    int SceneID() const { return sceneId; }
    Vec3 ZoomInPosition() const { return zoomInPoint->Position(); }

    int sceneId = 0;
    Ref<Object> zoomInPoint;
};
