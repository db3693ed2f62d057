#pragma once

#include "core/scenes/ids/Games.h"
#include "engine/Prelude.h"
#include "engine/debug/DebugPanel.h"

class ActionAreaAttach;
class ItemDraggable;
class QATest;
struct SaveData;

/// A place that the QA panel's navigation menu leads to, by its location id.
struct QATestDestination {
    static void Describe(Type<QATestDestination>& type);

    std::string label;
    int sceneId = 0;
};

/// The testers' panel, in test mode: starts and sets up the random tester, drops whole families of items into the
/// location, and jumps to other locations, also in the family's other apps. A button at the top right opens it.
class QATestUIController : public DebugPanel {
public:
    NESTED_ENUM(QAUIState, Main, Automation, Spawn, Navigation);

    static constexpr std::string_view PrefabPath = "Managers/QATestManager";

    static void Describe(Type<QATestUIController>& type);
    /// Made at the first call, and kept for the run.
    static Ref<QATestUIController> Instance();

    void ToggleQAUI();
    void GoToMainMenu() { ToggleMenu(QAUIState::Main); }
    void GoToAutomationMenu() { ToggleMenu(QAUIState::Automation); }
    void GoToSpawnMenu() { ToggleMenu(QAUIState::Spawn); }
    void GoToNavigationMenu() { ToggleMenu(QAUIState::Navigation); }
    void ToggleMenu(QAUIState state);

    // The automation menu. Each reads its control, as the panel sets it, and passes it on to the tester.
    void ToggleQATest();
    void Refresh();
    void OnNeedRefresh();
    void SetMultiTouch();
    void SetDragSpeed();
    void ToggleInScreenItems();
    void ToggleRandomPos();
    void ToggleAnimalDock();
    void ToggleTaps();
    void ToggleCustomItems();
    void ToggleCustomAreas();
    void ToggleCustomSettings(bool visible);
    void SetTestType();
    void OnTargetItemSelected();
    void OnTargetAreaSelected();

    // The spawn menu.
    void SpawnAllClothes();
    void SpawnAllFood();
    void SpawnAllAccessoires();
    void SpawnStreetItems();
    void SpawnMallItems();
    void SpawnHolidayItems();
    void SpawnItems(Games game);
    Ref<ActionAreaAttach> GetFloorInScreen() const;
    void SpawnItemInArea(Ref<ItemDraggable> item, Ref<ActionAreaAttach> area) const;

    void LoadScene(int sceneId);

    /// The controls as a tester sets them, for the operations above to read.
    struct Controls {
        float multiTouchSlider = 1;
        float dragSpeedSlider = 1;
        bool inScreenItemsToggle = false;
        bool randomPositionToggle = false;
        bool involveDockToggle = false;
        bool involveTapToggle = false;
        int testTargetMenu = 0;
        bool filterItemToggle = false;
        bool filterAreaToggle = false;
        int targetItemsMenu = 0;
        int targetAreasMenu = 0;
    };
    Controls& GetControls() { return controls; }

    Ref<QATest> Tester() const { return qaTest; }
    bool IsPanelShown() const { return isPanelShown; }
    QAUIState CurrentUIState() const { return currentUIState; }
    const std::string& StatusText() const { return statusText; }
    Color StatusColor() const { return statusColor; }
    const std::string& ToggleText() const { return toggleText; }
    const std::string& ToggleMenuText() const { return toggleMenuText; }
    bool IsRefreshButtonShown() const { return isRefreshButtonShown; }
    bool AreCustomSettingsShown() const { return areCustomSettingsShown; }
    const std::string& MultiTouchText() const { return multiTouchText; }
    const std::string& DragSpeedText() const { return dragSpeedText; }
    const std::vector<std::string>& TargetItemsOptions() const { return targetItemsOptions; }
    const std::vector<std::string>& TargetAreasOptions() const { return targetAreasOptions; }
    const std::vector<const TypeInfo*>& ItemTypes() const { return itemTypes; }
    const std::vector<const TypeInfo*>& AreaTypes() const { return areaTypes; }

    void OnCreated() override;
    void OnGui(DebugGui& gui) override;

private:
    void ShowMenuButton(DebugGui& gui);
    void ShowAutomation(DebugGui& gui);
    void ShowSpawn(DebugGui& gui);
    void ShowNavigation(DebugGui& gui);
    void ShowTestStatus();
    /// Flips the tick of the chosen option, and gives the classes that are ticked.
    static std::vector<const TypeInfo*> TickOption(std::vector<std::string>& options, int& selected,
                                                   const std::vector<const TypeInfo*>& types);
    /// The shared item of that id in a kind of its own, placed on the floor.
    void SpawnShared(SharedType type, Ref<ActionAreaAttach> floor, const std::function<void(SaveData&)>& setKind);

    Ref<QATest> qaTest;
    std::vector<QATestDestination> destinations;

    Controls controls;
    QAUIState currentUIState = QAUIState::Main;
    bool isPanelShown = false;
    std::string statusText;
    Color statusColor = Color::White();
    std::string toggleText = "Start QA test";
    std::string toggleMenuText = "Toggle QA Menu";
    bool isRefreshButtonShown = false;
    bool areCustomSettingsShown = false;
    std::string multiTouchText = "MultiTouch : 1";
    std::string dragSpeedText = "Drag speed : 1";
    std::vector<const TypeInfo*> itemTypes;
    std::vector<const TypeInfo*> areaTypes;
    std::vector<std::string> targetItemsOptions;
    std::vector<std::string> targetAreasOptions;
};
