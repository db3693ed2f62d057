/*
 * Draws the testers' menu and carries out what is chosen in it. OnGui shows the page that
 * currentUIState names; a changed widget first alters its value in controls, and the matching
 * handler then copies that value into qaTest and the visible texts. Settings that a running test
 * took in at its start bring up a restart button. The spawn page finds a floor in view, takes
 * items from the pool and drops them there, while the navigation page loads a scene or opens
 * another app. OnCreated must run before the pages are drawn, as it builds the option lists.
 */
#include "services/guard/qa/QATestUIController.h"

#include "common/helpers/ResourceManager.h"
#include "content/characters/AnimalLooks.h"
#include "content/characters/AnimalSaveData.h"
#include "content/characters/catalogue/AnimalPartsManager.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/camera/CameraController.h"
#include "core/items/ItemDraggable.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/saving/records/ItemRecords.h"
#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "engine/physics/Physics.h"
#include "services/guard/qa/QATest.h"
#include "services/guard/qa/QZKestovaDebugConsole.h"
#include "shell/game/family/QZApplicationLinkerManager.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {

// Both prefixes are two characters long. TickOption reads the prefix to tell whether an entry is
// chosen, so the choice is kept in the option text itself.
constexpr std::string_view Tick = "V ";
constexpr std::string_view NoTick = "  ";
constexpr float SpawnDropUnits = 10;
constexpr float MostMultiTouch = 10;
constexpr float SlowestDragSpeed = 0.1f;
constexpr float FastestDragSpeed = 20;
/// Sizes at a screen 720 pixels high.
constexpr Vec2 MenuButtonSize{170, 44};
constexpr float PanelWidth = 330;
constexpr float ScreenHeightPerStep = 720;
constexpr Color Running{0.4f, 1, 0.4f, 1};
constexpr Color Stopped{1, 0.4f, 0.4f, 1};

PerRun<Ref<QATestUIController>> instance;

// The header takes index 0, so option k belongs to types[k - 1]. TickOption relies on this shift
// and on both lists keeping their order.
std::vector<std::string> OptionsOf(std::string_view header, const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> options{std::string(header)};
    for (const TypeInfo* type : types) options.push_back(std::string(NoTick) + type->Name());
    return options;
}

/// Every described subclass, without the class itself.
std::vector<const TypeInfo*> SubclassesOf(const TypeInfo& base) {
    std::vector<const TypeInfo*> family = base.Family();
    std::erase(family, &base);
    return family;
}

float GuiScale() {
    // Whole steps, never below 1: a height of 480 or 720 gives 1, 1080 gives 1.5 and rounds to 2,
    // and 1440 gives 2.
    return std::max(1.f, std::round(Screen::Height() / ScreenHeightPerStep));
}

} // namespace

void QATestDestination::Describe(Type<QATestDestination>& type) {
    type.Required("label", &QATestDestination::label).Required("sceneId", &QATestDestination::sceneId);
}

void QATestUIController::Describe(Type<QATestUIController>& type) {
    type.Base<DebugPanel>()
        .Required("qaTest", &QATestUIController::qaTest)
        .Optional("destinations", &QATestUIController::destinations);
}

Ref<QATestUIController> QATestUIController::Instance() {
    // Built on first use and then shared. If the template isn't found, nothing is stored, and the
    // next call tries again.
    if (*instance) return *instance;
    const Template found = ResourceManager::GetObjectTemplate(PrefabPath);
    if (!found) return nullptr;
    const Ref<QATestUIController> panel = found.Instantiate<QATestUIController>();
    // The panel has to outlive the scene, since its own navigation page loads others.
    panel->Self()->KeepAcrossScenes();
    *instance = panel;
    return panel;
}

void QATestUIController::OnCreated() {
    statusText = "QA Test (Status : Disabled)";
    isRefreshButtonShown = false;
    itemTypes = SubclassesOf(TypeOf<ItemDraggable>());
    targetItemsOptions = OptionsOf("Target Item Types", itemTypes);
    // Choices start at ActionAreaAttach, so area classes outside that family can't be picked as a
    // custom target.
    areaTypes = SubclassesOf(TypeOf<ActionAreaAttach>());
    targetAreasOptions = OptionsOf("Target Area Types", areaTypes);
    // The widgets start from the test's own values, so opening the panel changes no setting.
    controls.multiTouchSlider = float(qaTest->MultiTouch());
    controls.dragSpeedSlider = qaTest->DragSpeed();
    controls.testTargetMenu = int(qaTest->GetTestTarget());
}

// Menus

void QATestUIController::ToggleQAUI() {
    // On a sub-page the button leads back to the main page and leaves the panel open; only on the
    // main page does it show or hide the panel.
    if (currentUIState != QAUIState::Main)
        GoToMainMenu();
    else
        isPanelShown = !isPanelShown;
}

void QATestUIController::ToggleMenu(QAUIState state) {
    currentUIState = state;
    // The button text follows what ToggleQAUI will do in the new state.
    toggleMenuText = state == QAUIState::Main ? "Toggle QA Menu" : "Back";
}

// Automation

void QATestUIController::ToggleQATest() {
    // A start reads the settings afresh and a stop leaves nothing to restart, so the hint goes
    // away in both cases.
    isRefreshButtonShown = false;
    if (qaTest->IsRunning())
        qaTest->StopTest();
    else
        qaTest->StartTest();
    // The state is asked for again and not assumed, because StartTest does nothing when there is
    // no scene manager.
    ShowTestStatus();
}

void QATestUIController::ShowTestStatus() {
    const bool isRunning = qaTest->IsRunning();
    statusColor = isRunning ? Running : Stopped;
    // ShowAutomation recognises a stale status by the ending "Running)", so the two texts must
    // change together.
    statusText = std::string("QA Test (Status : ") + (isRunning ? "Running)" : "Disabled)");
    toggleText = isRunning ? "Stop QA test" : "Start QA test";
}

// Needs a running test: the first toggle stops it, and the second starts it with the current
// settings and a new snapshot of items and areas.
void QATestUIController::Refresh() {
    ToggleQATest();
    ToggleQATest();
}

void QATestUIController::OnNeedRefresh() {
    // An idle test reads its settings at the next start anyway, so the hint is of use only during
    // a run.
    if (qaTest->IsRunning()) isRefreshButtonShown = true;
}

void QATestUIController::SetMultiTouch() {
    // The cast cuts off decimals, but ShowAutomation has already rounded the slider: 2.6 arrives
    // here as 3.
    qaTest->SetMultiTouch(int(controls.multiTouchSlider));
    multiTouchText = fmt::format("MultiTouch : {}", controls.multiTouchSlider);
    OnNeedRefresh();
}

void QATestUIController::SetDragSpeed() {
    // The speed is read as each random drag starts, so a running test takes it up with its next
    // drag and needs no restart.
    qaTest->SetDragSpeed(controls.dragSpeedSlider);
    dragSpeedText = fmt::format("Drag speed : {}", controls.dragSpeedSlider);
}

void QATestUIController::ToggleInScreenItems() {
    // Read at each pick, so it works at once in a running test.
    qaTest->SetInScreenItemsOnly(controls.inScreenItemsToggle);
}

void QATestUIController::ToggleRandomPos() {
    // Read whenever a target point is chosen, so this needs no restart either.
    qaTest->SetRandomPosInArea(controls.randomPositionToggle);
}

void QATestUIController::ToggleAnimalDock() {
    // The first dock visit is scheduled at the start of a test, so switching this on during a run
    // calls for a restart.
    qaTest->SetInvolveDock(controls.involveDockToggle);
    OnNeedRefresh();
}

void QATestUIController::ToggleTaps() {
    qaTest->SetInvolveTaps(controls.involveTapToggle);
    OnNeedRefresh();
}

void QATestUIController::ToggleCustomItems() {
    // Has an effect only with the Custom target, and only when the item list is gathered at a
    // start.
    qaTest->SetFilterItems(controls.filterItemToggle);
    OnNeedRefresh();
}

void QATestUIController::ToggleCustomAreas() {
    qaTest->SetFilterAreas(controls.filterAreaToggle);
    OnNeedRefresh();
}

void QATestUIController::ToggleCustomSettings(bool visible) {
    areCustomSettingsShown = visible;
}

void QATestUIController::SetTestType() {
    const auto names = EnumValues<QATest::TestTarget>();
    // The menu index is held within the enum's values, so an index past the end selects the last
    // target.
    const int index = std::clamp(controls.testTargetMenu, 0, Count(names) - 1);
    const auto target = ParseEnum<QATest::TestTarget>(EnumName(names[index]), true);
    // If the name can't be parsed, the test keeps its former target, and the line below goes by
    // that one.
    if (target) qaTest->SetTestTarget(*target);
    ToggleCustomSettings(qaTest->GetTestTarget() == QATest::TestTarget::Custom);
    OnNeedRefresh();
}

// Flips the tick of the selected option and returns the types of all ticked ones. With the options
// header, "  A", "V B" and 1 selected, the second becomes "V A" and the result holds the types of
// A and B. Index 0 is the header and is never ticked.
std::vector<const TypeInfo*> QATestUIController::TickOption(std::vector<std::string>& options, int& selected,
                                                            const std::vector<const TypeInfo*>& types) {
    if (selected > 0 && selected < Count(options)) {
        std::string& option = options[selected];
        option = option.starts_with(NoTick) ? ReplaceAll(option, NoTick, Tick) : ReplaceAll(option, Tick, NoTick);
    }
    // Puts the menu back on its header, so that the same entry can be chosen again to take its
    // tick off.
    selected = 0;
    std::vector<const TypeInfo*> ticked;
    // Starts at 1 to pass over the header; k - 1 is the matching type.
    for (int k = 1; k < Count(options); ++k)
        if (options[k].starts_with(Tick)) ticked.push_back(types.at(k - 1));
    return ticked;
}

void QATestUIController::OnTargetItemSelected() {
    // Choosing the header ticks nothing, so the test's list stays as it is.
    if (controls.targetItemsMenu == 0) return;
    qaTest->SetTargetItemTypes(TickOption(targetItemsOptions, controls.targetItemsMenu, itemTypes));
    OnNeedRefresh();
}

void QATestUIController::OnTargetAreaSelected() {
    // As for items, index 0 is just the header.
    if (controls.targetAreasMenu == 0) return;
    qaTest->SetTargetAreaTypes(TickOption(targetAreasOptions, controls.targetAreasMenu, areaTypes));
    OnNeedRefresh();
}

// Spawning

Ref<ActionAreaAttach> QATestUIController::GetFloorInScreen() const {
    // Returns the first floor area whose collider lies in the camera's world rectangle, or null
    // without a camera or a floor. The spawn methods do nothing on null.
    const Ref<LocalSceneManager> manager = LocalSceneManager::Find();
    const Ref<CameraController> controller = manager ? manager->GetCameraController() : nullptr;
    if (!controller || !controller->MainCamera()) return nullptr;
    for (const Ref<Collider>& hit : Physics::InBox(controller->MainCamera()->WorldRect())) {
        const Ref<ActionAreaAttach> area = hit->Get<ActionAreaAttach>();
        // Many colliders in view carry no such area or one that is not a floor; these are passed
        // over.
        if (!area || !area->IsFloorArea()) continue;
        Log::Error("{}", area->Self()->Name());
        return area;
    }
    return nullptr;
}

// Places the item above a random point near the area and hands that point to the area's action.
// The caller must have its floor from GetFloorInScreen, which has checked the manager and camera
// that are used here unchecked.
void QATestUIController::SpawnItemInArea(Ref<ItemDraggable> item, Ref<ActionAreaAttach> area) const {
    const Vec3 at = area->Self()->Position();
    // Without a collider the spread is zero, and the item lands at the area's own position.
    const Vec2 size = area->AreaCollider() ? area->AreaCollider()->Bounds().Size() : Vec2(0);
    const Ref<Camera> camera = LocalSceneManager::Instance()->GetCameraController()->MainCamera();
    const Rect view = camera->WorldRect();
    // Keeps the landing point in view: if the view ends at x = 16, a pick of 19 becomes 16.
    const float x = std::clamp(at.x + Random::Range(-size.x, size.x), view.min.x, view.max.x);
    const float y = std::clamp(at.y + Random::Range(-size.y, size.y), view.min.y, view.max.y);
    // The item starts 10 units above its landing point, while the action below is given the
    // landing point itself.
    item->Self()->SetPosition({x, y + SpawnDropUnits, at.z});
    item->Self()->SetActive(true);
    area->TriggerAction(item, true, Vec2(x, y));
}

// Turns a pooled item into a given kind by way of its save record: the item is set up, its record
// is taken and changed by setKind, and the record is applied again. Initialize comes before the
// record is read, and the item is placed last, once it has its kind.
void QATestUIController::SpawnShared(SharedType type, Ref<ActionAreaAttach> floor,
                                     const std::function<void(SaveData&)>& setKind) {
    const Ref<ItemDraggable> item = ItemDraggablePoolManager::Instance().GetItem(int(type));
    // A type that the pool can't supply is reported and skipped, so the caller's loop goes on to
    // the next kind.
    if (!item) return Log::Warning("There is no shared {} to spawn.", EnumName(type));
    item->Self()->SetActive(true);
    item->Initialize();
    const std::shared_ptr<SaveData> record = item->GetSaveData();
    setKind(*record);
    item->ApplySaveData(record);
    SpawnItemInArea(item, floor);
}

void QATestUIController::SpawnAllClothes() {
    const Ref<ActionAreaAttach> floor = GetFloorInScreen();
    if (!floor) return;
    for (const AnimalCostumeType costume : EnumValues<AnimalCostumeType>()) {
        // None stands for no costume, so there is nothing to spawn for it.
        if (costume == AnimalCostumeType::None) continue;
        SpawnShared(SharedType::ItemCloth, floor, [&](SaveData& record) {
            // The key is overwritten only where the record already has it; otherwise the item is
            // spawned with the costume it has.
            if (record.declared.values.Has("costumeType"))
                record.declared.values.Set("costumeType", std::string(EnumName(costume)));
        });
    }
}

void QATestUIController::SpawnAllFood() {
    const Ref<ActionAreaAttach> floor = GetFloorInScreen();
    if (!floor) return;
    for (const FoodItemTypes food : EnumValues<FoodItemTypes>())
        SpawnShared(SharedType::ItemFood, floor, [&](SaveData& record) {
            // A record of another type is left unchanged, and the item is spawned as it came from
            // the pool.
            if (auto* consumable = dynamic_cast<ConsumeableSaveData*>(&record)) {
                consumable->foodType = food;
                consumable->foodSVGIndex = 0;
            }
        });
}

void QATestUIController::SpawnAllAccessoires() {
    const Ref<ActionAreaAttach> floor = GetFloorInScreen();
    if (!floor) return;
    // The kind is the index into the glasses list. Capturing i by reference works because
    // SpawnShared calls setKind before it returns.
    for (int i = 0; i < Count(AnimalPartsManager::GetAllGlasses()); ++i)
        SpawnShared(SharedType::ItemGlasses, floor, [&](SaveData& record) {
            if (record.declared.values.Has("glassType")) record.declared.values.Set("glassType", i);
        });
    // Hats go by index too, unlike costumes, which are stored by name.
    for (int i = 0; i < Count(AnimalPartsManager::GetAllHats()); ++i)
        SpawnShared(SharedType::ItemHat, floor, [&](SaveData& record) {
            if (record.declared.values.Has("hatType")) record.declared.values.Set("hatType", i);
        });
}

void QATestUIController::SpawnStreetItems() {
    SpawnItems(Games::Street);
}

void QATestUIController::SpawnMallItems() {
    SpawnItems(Games::Mall);
}

void QATestUIController::SpawnHolidayItems() {
    SpawnItems(Games::Holiday);
}

// Spawns one item for each id that belongs to the game. Unlike SpawnShared it leaves the records
// alone, because the id alone settles what is spawned.
void QATestUIController::SpawnItems(Games game) {
    const Ref<ActionAreaAttach> floor = GetFloorInScreen();
    if (!floor) return;
    for (const int id : ItemTypeHelper::GetItemIDByGame(int(game))) {
        const Ref<ItemDraggable> item = ItemDraggablePoolManager::Instance().GetItem(id);
        if (!item) {
            Log::Error("QATestUIController: item {}({}) can't be found in item pool.", ItemTypeHelper::GetItemName(id),
                       id);
            // One missing item doesn't keep the rest from being spawned.
            continue;
        }
        item->Self()->SetActive(true);
        item->Initialize();
        SpawnItemInArea(item, floor);
    }
    // Refreshed once after the loop and not once per item.
    ItemDraggablePoolManager::Instance().RefreshItemSoundList();
    // The spawn page is open at this point, so this goes back to the main page and doesn't hide
    // the panel.
    ToggleQAUI();
}

// Navigation

void QATestUIController::LoadScene(int sceneId) {
    const std::string gameName = ItemTypeHelper::GetGameName(sceneId);
    // A scene of the running game is loaded directly; one of another game can only be reached by
    // opening that game's app.
    if (gameName == EnumName(LinkerGameGlobalManager::GameName())) return OddmereLoader::LoadSceneWithId(sceneId);
    const std::string appUrl = OddmereApplicationLinkerHelper::GetAppURL(std::string_view(gameName));
    // With no known address, or the app not installed, the button does nothing.
    if (!appUrl.empty() && QZApplicationLinkerManager::HasApplicationInstalled(appUrl))
        QZApplicationLinkerManager::TryOpenApplication(appUrl, 0);
}

// Drawing

void QATestUIController::OnGui(DebugGui& gui) {
    // Drawn before the check below, since a hidden panel could not be opened again without its
    // button.
    ShowMenuButton(gui);
    if (!isPanelShown) return;
    const float scale = GuiScale();
    const Vec2 screen = Screen::Size();
    // A strip along the right edge that ends just above the menu button. At 1280 by 720 the scale
    // is 1, so it spans x from 950 to 1280 and y from 57.6 to 672, while the button begins at 676.
    const Rect rect{{screen.x - PanelWidth * scale, screen.y * 0.08f},
                    {screen.x, screen.y - (MenuButtonSize.y + 4) * scale}};
    gui.Window("QA Menu", rect, false, [&] {
        switch (currentUIState) {
        case QAUIState::Main:
            if (gui.Button("Automation")) GoToAutomationMenu();
            if (gui.Button("Spawn")) GoToSpawnMenu();
            if (gui.Button("Navigation")) GoToNavigationMenu();
            // The state is asked for on each draw, so the label and the action always fit each
            // other.
            if (gui.Button(QZKestovaDebug::IsDebugEnabled() ? "Remove log strip" : "Log strip"))
                QZKestovaDebug::IsDebugEnabled() ? QZKestovaDebug::DisableDebugging()
                                                 : QZKestovaDebug::EnableDebugging();
            break;
        case QAUIState::Automation: ShowAutomation(gui); break;
        case QAUIState::Spawn: ShowSpawn(gui); break;
        case QAUIState::Navigation: ShowNavigation(gui); break;
        }
    });
}

void QATestUIController::ShowMenuButton(DebugGui& gui) {
    const Vec2 screen = Screen::Size();
    // Scaled like the panel, which leaves room for exactly this height plus a small gap.
    const Vec2 size = MenuButtonSize * GuiScale();
    gui.Window("QA Button", {screen - size, screen}, false, [&] {
        if (gui.Button(toggleMenuText, DebugGui::ButtonStyle{.width = -1})) ToggleQAUI();
    });
}

void QATestUIController::ShowAutomation(DebugGui& gui) {
    // The test can stop without this panel, as when a scene is about to be saved. The text still
    // says running then and is renewed here.
    if (!qaTest->IsRunning() && statusText.ends_with("Running)")) ShowTestStatus();
    gui.Label(statusText, qaTest->IsRunning() ? Running : statusColor);
    if (gui.Button(toggleText)) ToggleQATest();
    if (isRefreshButtonShown) {
        gui.SameLine();
        if (gui.Button("Restart QA test")) Refresh();
    }
    gui.Label(multiTouchText);
    if (gui.Slider("##multiTouch", controls.multiTouchSlider, 1, MostMultiTouch)) {
        // The slider moves in fractions, but fingers are counted whole, so the value snaps before
        // it is passed on and shown.
        controls.multiTouchSlider = std::round(controls.multiTouchSlider);
        SetMultiTouch();
    }
    gui.Label(dragSpeedText);
    if (gui.Slider("##dragSpeed", controls.dragSpeedSlider, SlowestDragSpeed, FastestDragSpeed)) SetDragSpeed();
    if (gui.Toggle("Items in screen only", controls.inScreenItemsToggle)) ToggleInScreenItems();
    if (gui.Toggle("Random position in area", controls.randomPositionToggle)) ToggleRandomPos();
    if (gui.Toggle("Involve animal dock", controls.involveDockToggle)) ToggleAnimalDock();
    if (gui.Toggle("Involve taps", controls.involveTapToggle)) ToggleTaps();
    std::vector<std::string> targets;
    // Listed in the enum's own order, because SetTestType uses the menu index to look up the
    // target.
    for (const QATest::TestTarget target : EnumValues<QATest::TestTarget>()) targets.push_back(EnumName(target));
    gui.Label("Test target");
    if (gui.Choice("##testTarget", targets, controls.testTargetMenu)) SetTestType();
    // What follows belongs to the Custom target alone, so a control meant for all targets has to
    // go above this line.
    if (!areCustomSettingsShown) return;
    if (gui.Toggle("Filter items", controls.filterItemToggle)) ToggleCustomItems();
    // The type menu shows only while its filter is on; the ticks stay in the option texts when it
    // is hidden.
    if (controls.filterItemToggle && gui.Choice("##items", targetItemsOptions, controls.targetItemsMenu))
        OnTargetItemSelected();
    if (gui.Toggle("Filter areas", controls.filterAreaToggle)) ToggleCustomAreas();
    if (controls.filterAreaToggle && gui.Choice("##areas", targetAreasOptions, controls.targetAreasMenu))
        OnTargetAreaSelected();
}

void QATestUIController::ShowSpawn(DebugGui& gui) {
    if (gui.Button("Spawn all clothes")) SpawnAllClothes();
    if (gui.Button("Spawn all food")) SpawnAllFood();
    if (gui.Button("Spawn all accessories")) SpawnAllAccessoires();
    if (gui.Button("Spawn Street items")) SpawnStreetItems();
    if (gui.Button("Spawn Mall items")) SpawnMallItems();
    if (gui.Button("Spawn Holiday items")) SpawnHolidayItems();
}

void QATestUIController::ShowNavigation(DebugGui& gui) {
    // Walks a copy, so the loop doesn't depend on the member list while LoadScene runs inside it.
    for (const QATestDestination& destination : std::vector(destinations))
        if (gui.Button(destination.label)) LoadScene(destination.sceneId);
}
