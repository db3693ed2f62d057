/*
 * Turns a location's save into a living scene and back again. Initialize sets up the services and
 * the object tree, rebuilds the scene from the save unless told not to, and only then marks it as
 * initialized, which saving requires. During play, items, orphans and portals are reported here
 * and kept in lists. A save settles the scene, gathers those lists with the scene and dock trees
 * into the database, and writes it. CleanDynamicItems ends the cycle by clearing the mark and
 * returning the items. The authoring path sets up the same tree without a save, to make the
 * default data.
 */
#include "core/scenes/LocalSceneManager.h"

#include "common/drag/QZPlane.h"
#include "common/sound/SoundPlayer.h"
#include "content/characters/Animal.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/items/ItemFactory.h"
#include "content/props/daynight/DayNightController.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/camera/CameraController.h"
#include "core/items/ItemDraggableFrontPlan.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/saving/SaveDataManager.h"
#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/SceneBuilder.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/ids/SceneUidHelper.h"
#include "core/scenes/ui/MainUI.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/data/Settings.h"
#include "shell/game/loading/OddmereLoader.h"
#include "shell/game/services/OddmereAnalyticsHelper.h"
#include "shell/game/services/OddmereMusicPlayer.h"

namespace {

using ObjectSet = std::unordered_set<Ref<SaveableObject>>;

/// Everything that an object holds, at any depth.
void CollectHeld(Ref<SaveableObject> holder, ObjectSet& held) {
    // The insert test ends the descent at an object already seen, so that one reached twice, or a
    // ring of holders, does not recurse forever. The starting holder is not added itself.
    for (const Ref<ActionAreaAttach>& area : holder->GetSaveableAreas())
        for (const Ref<SaveableObject>& object : area->PossessedObjects())
            if (object && held.insert(object).second) CollectHeld(object, held);
}

// Held as a run value and not in the scene, because it must outlive the reload that it limits: a
// save that breaks again would otherwise reload without end.
struct Recovery {
    bool wasTried = false;
};

} // namespace

void LocalSceneManager::Describe(Type<LocalSceneManager>& type) {
    // The required parts are used below without a check for empty, whereas soundPlayer and
    // dayNightController are checked first.
    type.Base<SaveableObjectStatic>()
        .Optional("sandboxMode", &LocalSceneManager::sandboxMode)
        .Optional("dontLoadData", &LocalSceneManager::dontLoadData)
        .Optional("logEnterEvent", &LocalSceneManager::logEnterEvent)
        .Required("dragPlane", &LocalSceneManager::dragPlane)
        .Required("animalDock", &LocalSceneManager::animalDock)
        .Required("frontPlan", &LocalSceneManager::frontPlan)
        .Required("sceneBuilder", &LocalSceneManager::sceneBuilder)
        .Required("cameraController", &LocalSceneManager::cameraController)
        .Derived("dayNightController", &LocalSceneManager::dayNightController)
        .Derived("soundPlayer", &LocalSceneManager::soundPlayer)
        .Raises("OnSceneInitialized", &LocalSceneManager::OnSceneInitialized)
        .Raises("OnScenePreparingSave", &LocalSceneManager::OnScenePreparingSave);
}

Ref<LocalSceneManager> LocalSceneManager::Instance() {
    const Ref<LocalSceneManager> manager = Find();
    if (!manager) Log::Error("No LocalSceneManager found in scene!");
    return manager;
}

Ref<LocalSceneManager> LocalSceneManager::Find() {
    // A reference to the shared slot, so that what the search finds is kept. In a scene without a
    // manager the slot stays empty and each call searches again.
    Ref<LocalSceneManager>& instance = ExistingSingleton<LocalSceneManager>();
    if (!instance) instance = Object::FindFirst<LocalSceneManager>();
    return instance;
}

void LocalSceneManager::OnLoaded() {
    SaveableObjectStatic::OnLoaded();
    if (!dayNightController) dayNightController = GetInChildren<DayNightController>();
    // Cutting off this object's own path leaves only the place below it: with Root as own path,
    // Root/Lamp gives /Lamp. Renaming or moving an object therefore changes the text that its id
    // is derived from.
    const size_t ownPath = Self()->Path().size();
    for (const Ref<SaveableObjectStatic>& object : GetAllInChildren<SaveableObjectStatic>(Inactive::Include))
        object->DeriveStaticID(object->Self()->Path().substr(ownPath));
}

std::string LocalSceneManager::HierarchyId() {
    return std::to_string(LocationTypeHelper::GetCurrentLocationId());
}

// Setting up

void LocalSceneManager::Initialize() {
    SetUpServices();
    if (soundPlayer) soundPlayer->Initialize();
    MainUI::Instance()->UpdateButtons();
    LinkerGameGlobalManager::Instance();
    OddmereMusicPlayer::AssertPresent();
    SetUpTree();

    if (!dontLoadData) LoadLocalSaveData();
    if (logEnterEvent) OddmereAnalyticsHelper::LogEnterArea(LocationTypeHelper::GetCurrentSceneName());
    ItemDraggablePoolManager::Instance().RefreshItemSoundList();
    // Built: whoever answers the event finds the scene so.
    initialized = true;
    OnSceneInitialized.Raise();
}

// Neither loads the save nor raises OnSceneInitialized. The scene is never marked as initialized
// either, so SaveSceneData refuses here and the default data has its own methods.
void LocalSceneManager::InitializeForAuthoring() {
    authoring = true;
    SetUpServices();
    if (soundPlayer) soundPlayer->Initialize();
    SetUpTree();
}

void LocalSceneManager::SetUpServices() {
    // Set directly, so that Find returns this manager even if the slot still held another.
    ExistingSingleton<LocalSceneManager>() = this;
    // Noted before the save is loaded, so the set holds just the scene's own items. StrandedItems
    // passes over them, or they would come back twice.
    for (const Ref<ItemDraggable>& item : GetAllInChildren<ItemDraggable>(Inactive::Include))
        authoredItems.insert(item);
    cameraController->Initialize();
    animalDock->Initialize();
    frontPlan->Initialize();
}

void LocalSceneManager::SetUpTree() {
    SaveableObjectStatic::Initialize();
    SortOwnedAreas();
}

// True for three parts that this class initializes itself: frontPlan and soundPlayer before the
// tree is set up, and sceneBuilder only when a save is loaded.
bool LocalSceneManager::SetsUpItself(Ref<Component> component) const {
    return component == frontPlan || component == sceneBuilder || component == soundPlayer ||
           SaveableObjectStatic::SetsUpItself(component);
}

void LocalSceneManager::LoadLocalSaveData() {
    try {
        sceneBuilder->Initialize();
        sceneBuilder->SetUpSceneFromDataBase(*SaveDataManager::LoadData());
    } catch (const std::exception& failure) {
        // Set before anything else, so that a half built scene is not written over the save,
        // whichever way the failure is handled.
        curruptedScene = true;
        if (!Settings::Get("saving.resetBrokenSave").AsBool()) throw;
        Log::Error(
            "LocalSceneManager : Something went wrong when loading in user save data, resetting to default data. {}",
            failure.what());
        OddmereAnalyticsHelper::LogUserExperiencedError("BrokenSceneBuilder", failure.what());
        // The attempt is marked first, so that a second failure in the same run stops here. The
        // save is deleted only once a copy of it has been kept.
        if (std::exchange(RunValue<Recovery>().wasTried, true) || !SaveDataManager::KeepCopyOfSaveFile()) return;
        SaveDataManager::DeleteSaveData();
        OddmereLoader::ReloadCurrentScene(true);
    }
}

// What the game reports

void LocalSceneManager::NotifyItemActivated(Ref<ItemBase> item) {
    // The set answers whether the item is known and the list keeps the order of arrival, so an
    // item activated again is not listed twice.
    if (activeItemSet.insert(item).second) activeItems.push_back(item);
    // Each time, since the pool takes an item's subscribers from it.
    if (const auto draggable = item.As<ItemDraggable>()) {
        draggable->SetDragPlane(dragPlane);
        draggable->SetDragCamera(cameraController->MainCamera());
        frontPlan->RegisterItemDraggable(draggable);
    }
}

void LocalSceneManager::NotifyOrphanItem(Ref<ItemDraggable> orphan, bool returnImmediately) {
    const bool isAtHome = orphan->DefaultLocationID() == LocationTypeHelper::GetCurrentLocationId();
    // Removes an earlier entry for the same item and id, so that it is not listed twice.
    NotifyCancelledOrphanItem(orphan);
    // Only an item whose home is this location can go back at once. If no place is found for it,
    // it is listed like the others.
    if (returnImmediately && isAtHome && sceneBuilder->ReturnOrphanToParent(orphan, true)) return;
    // The record is kept beside the item because the object may later be pooled and reused; the id
    // in the record still tells which item was meant.
    orphanItems.push_back({orphan, orphan->GetSaveDataChecked()});
}

void LocalSceneManager::NotifyCancelledOrphanItem(Ref<ItemDraggable> orphan) {
    // Both must match: the same object with another id has been reused, and the entry of its
    // former self has to stay.
    std::erase_if(orphanItems, [&](const Orphan& listed) {
        return listed.item == orphan && listed.record->UniqueId == orphan->UniqueDataID();
    });
}

void LocalSceneManager::NotifyAnimalTriggeredPortal(PortalData portal) {
    // The first portal of an animal counts; later ones for the same animal are dropped.
    if (std::ranges::find(portalData, portal.targetAnimal, &PortalData::targetAnimal) == portalData.end())
        portalData.push_back(std::move(portal));
}

// Saving

bool LocalSceneManager::SaveSceneData() {
    // Refuses before the scene is built, after CleanDynamicItems and after a failed load, since
    // each would write an incomplete scene.
    if (!initialized || curruptedScene) return false;
    // Comes before the gathering, because ending drags and falls can still change where items are
    // and which are orphans.
    SettleScene();

    // Set only by the last step, so a failure on the way leaves it false.
    bool isSaved = false;
    Guard(this, [&] {
        CleanOrphanItems();
        const std::shared_ptr<SaveDatabase> database = SaveDataManager::LoadData();
        SaveToDatabase(*database);
        isSaved = SaveDataManager::SaveData(database);
    });
    return isSaved;
}

void LocalSceneManager::SettleScene() {
    if (!initialized) return;
    // Drags end before the event, so that those who answer it find the items put down.
    Guard(this, [this] { frontPlan->ReleaseAllDraggedItemDraggables(); });
    OnScenePreparingSave.Raise();
}

void LocalSceneManager::CleanOrphanItems() {
    // The list is emptied and the old entries walked apart, so that the loop can add to it.
    for (const auto& [item, record] : std::exchange(orphanItems, {})) {
        // A character is never given up: it is saved where it is, or on the floor.
        if (item.Is<Animal>()) continue;
        // A different id means that the object is by now in use as another item, so it is left
        // alone and only the record is kept.
        if (item && item->UniqueDataID() == record->UniqueId) ItemDraggablePoolManager::Instance().ReturnItem(item);
        if (auto* itemRecord = dynamic_cast<ItemSaveData*>(record.get())) itemRecord->EffectSaveData = {};
        // Listed without its item, so that a later save still stores the record but does not
        // return the object again.
        orphanItems.push_back({nullptr, record});
    }
}

std::vector<Ref<ItemDraggable>> LocalSceneManager::StrandedItems(const RefSet& held) {
    std::vector<Ref<ItemDraggable>> stranded;
    for (const Ref<ItemBase>& active : activeItems) {
        if (held.Contains(active)) continue;
        const Ref<ItemDraggable> item = active.As<ItemDraggable>();
        // Pooled items are not in play, the scene's own come back by themselves, and one without a
        // template is skipped.
        if (item && item->IsKeptWhenStranded() && !authoredItems.contains(item) &&
            !ItemDraggablePoolManager::Instance().IsPooled(item) && ItemFactory::FindTemplate(item->ItemId()))
            stranded.push_back(item);
    }
    // What a stranded item holds is saved along with it. With a box and the ball inside it both
    // stranded, only the box stays in the list, and the ball follows in its tree.
    ObjectSet heldByStranded;
    for (const Ref<ItemDraggable>& item : stranded) CollectHeld(item, heldByStranded);
    std::erase_if(stranded, [&](Ref<ItemDraggable> item) { return heldByStranded.contains(item); });
    return stranded;
}

void LocalSceneManager::SaveToDatabase(SaveDatabase& database) {
    // All is gathered before the document is touched, so that a failure leaves it whole.
    RecordList records, dockRecords, orphans;
    RefSet held;
    held.Reserve(activeItems.size());
    // This call and the next both fill the same held set, so that an item in the dock is not taken
    // for stranded.
    const HierarchyHelper::Node tree = HierarchyHelper::SaveHierarchy(this, records, &held);
    const HierarchyHelper::Node dockTree = HierarchyHelper::SaveHierarchy(animalDock, dockRecords, &held);
    for (const Orphan& orphan : orphanItems) orphans.push_back(orphan.record);
    for (const Ref<ItemDraggable>& item : StrandedItems(held)) {
        // One that was put out of sight is used up, and goes home like a meal.
        const bool isUsedUp = !item->Self()->IsActiveSelf() && !item.Is<Animal>() && ItemsHeldBy(item).empty();
        // Each stranded item ends up in one place only. The 0 is the first holding area, the
        // floor. A hidden holder that still has items is not used up, as they would go with it.
        if (isUsedUp)
            orphans.push_back(item->GetSaveDataChecked());
        else
            tree->AddChild(HierarchyHelper::SaveHierarchy(item, records), 0);
    }

    // The orphans first: one that has found a place after all is struck off their list again.
    for (const auto& orphan : orphans) database.AddOrphinData(orphan);
    database.SaveScene(tree, records);
    database.SaveDock(dockTree, dockRecords);
    database.AddPortalData(portalData);
    // Without a controller no time is handed over.
    if (dayNightController) database.SaveTimeState(dayNightController->GetTimeState());
}

void LocalSceneManager::CleanDynamicItems() {
    // What is left of the scene must never be taken for its state.
    initialized = false;
    // Walks a copy, so that a change to activeItems on the way does not upset the loop. Each
    // return is guarded on its own, so that one failure does not keep the others from the pool.
    for (const Ref<ItemBase>& item : std::vector(activeItems))
        Guard(item, [&] { ItemDraggablePoolManager::Instance().ReturnItem(item.As<ItemDraggable>()); });
}

// Making the default save

void LocalSceneManager::SaveSceneDefaultDataToDatabase(SaveDatabase& database) {
    RecordList records;
    // No held set is passed, since stranded items play no part here: the default data is just what
    // hangs in the authored tree.
    const HierarchyHelper::Node tree = HierarchyHelper::SaveHierarchy(this, records);
    // Where an item was authored becomes its home, the location to which an orphan later returns.
    for (const auto& record : records) record->DefaultLocationId = record->LocationId;
    database.SaveScene(tree, records);
}

void LocalSceneManager::SaveDefaultDockData(SaveDatabase& database) {
    RecordList records;
    // Unlike those of the scene, these records get no default location here.
    const HierarchyHelper::Node tree = HierarchyHelper::SaveHierarchy(animalDock, records);
    database.SaveDock(tree, records);
}

void LocalSceneManager::CleanUpStaticUids() {
    const int location = LocationTypeHelper::GetCurrentLocationId();
    // The location's container is replaced by an empty one and then filled through the reference,
    // so that ids from an earlier pass do not count as duplicates.
    SceneUidContainer& container = SceneUidHelper::Instance().Container(location) = SceneUidContainer(location);
    // The dock starts in the set because it is saved as a tree of its own, and would otherwise be
    // reported as not saved.
    ObjectSet saved{animalDock};
    CollectHeld(this, saved);

    for (const Ref<SaveableObjectStatic>& object : GetAllInChildren<SaveableObjectStatic>(Inactive::Include)) {
        if (object == this) continue;
        const std::string& id = object->UniqueDataID();
        const std::string& name = object->Self()->Name();
        // A function, so that the place is looked up only for objects that are reported or are
        // doors.
        const auto where = [&] {
            const std::string place = ObjectBuilder::WhereInScene(*object->Self());
            return place.empty() ? object->Self()->Path() : place;
        };
        // The branches exclude each other: a door is noted only when its id is valid and was new
        // to the container.
        if (!SaveDataHelper::IsStaticID(id)) {
            Log::Error("{}: {} has invalid unique id.", where(), name);
        } else if (!container.AddUid(id)) {
            Log::Error("{}: the id {} of {} is not unique.", where(), id, name);
        } else if (const std::optional<int> target = object->DoorTargetSceneID()) {
            SceneUidHelper::Instance().NoteDoor(location, *target, where(), name, object->IsWayBack());
            container.TryAddDoorFlag(id, *target, name);
        }

        // Checked whatever became of the id. It concerns objects that are marked for saving or
        // have holding areas of their own; the others have nothing to lose.
        if (!saved.contains(object) && (object->MarkedForSaving() || !object->GetSaveableAreas().empty()))
            Log::Warning("{} is not saved: it is no direct child of a holding area.", object->Self()->Path());
    }
}
