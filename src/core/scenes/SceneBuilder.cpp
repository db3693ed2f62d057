/*
 * Rebuilds the current location from a save: first the saved tree, then the dock with its
 * characters, then the orphans whose home is here. The tree and the dock share one recursive walk
 * that finds static objects in their areas and takes items from the pool. The ids made on the way
 * collect in builtIds, which the orphan step reads to avoid making an item twice. Initialize has
 * to run first, since the other steps use the scene manager and the default data it fetches.
 */
#include "core/scenes/SceneBuilder.h"
#include "content/items/wearables/ItemWearable.h"

#include "content/characters/AnimalSaveData.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/items/ItemFactory.h"
#include "content/props/daynight/DayNightController.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggablePoolManager.h"
#include "core/saving/SaveDataManager.h"
#include "core/saving/records/ItemRecords.h"
#include "core/saving/records/UnreadableSaveData.h"
#include "core/scenes/LinkerGameGlobalManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/objects/BaseHooks.h"

namespace {

// Null for an empty holder as well as for an index outside its areas, so callers have one case to
// test.
Ref<ActionAreaAttach> AreaAt(Ref<SaveableObject> holder, int index) {
    if (!holder) return nullptr;
    const auto areas = holder->GetSaveableAreas();
    return HasIndex(areas, index) ? areas[index] : nullptr;
}

/// An item follows a holder that has moved since the save.
Vec2 SavedPlace(const ItemSaveData& record, Ref<SaveableObject> parent) {
    // The local position counts only under the very parent it was saved with; under another one
    // the world position is used. With local (1, 2) and an unrotated, unscaled parent now at (10,
    // 0), the item goes to (11, 2).
    const bool isRelative = parent && record.LocalPosition && record.LocalPosition->parentId == parent->UniqueDataID();
    const Vec2 place =
        isRelative ? parent->Self()->LocalToWorld(record.LocalPosition->localPosition) : record.Position.position;
    // A NaN or infinite coordinate in the save would put the item nowhere, so the origin stands in
    // for it.
    return std::isfinite(place.x) && std::isfinite(place.y) ? place : Vec2(0);
}

} // namespace

void SceneBuilder::Describe(Type<SceneBuilder>& type) {
    type.Base<Component>();
}

void SceneBuilder::Initialize() {
    localSceneManager = LocalSceneManager::Instance();
    defaultDataCache = SaveDataManager::DefaultData();
    // The map belongs to the location that is current at this moment; the orphan steps look up
    // homes in it.
    sceneDefaultDataMap = DataMap(defaultDataCache->GetSceneHierarchyData(LocationTypeHelper::GetCurrentLocationId()));
}

void SceneBuilder::SetUpSceneFromDataBase(SaveDatabase& database) {
    const int location = LocationTypeHelper::GetCurrentLocationId();
    if (const SaveDatabase::Node root = database.GetSceneHierarchyData(location)) {
        RecordMap& records = database.ItemData[location];
        // Has to come before the walk, which would otherwise build the items of another season.
        RemoveItemsOutOfSeason(root, records);
        if (!root->children) Log::Info("This hierarchy is empty, ID : {}", root->dataId);
        SetUpHierarchy(localSceneManager, *root, {database, records});
    }
    SetUpDock(database);
    SetUpOrphanItems(database);
    // Cleared after the orphans, which still need to know what the tree and the dock have made.
    builtIds.clear();
    if (const Ref<DayNightController> dayNight = localSceneManager->GetDayNightController())
        dayNight->SetTimeState(database.GetCurrentTimeState());
}

// Works in two passes: ids are gathered first and removed afterwards, because the removal is
// handed the same map that the first loop iterates.
void SceneBuilder::RemoveItemsOutOfSeason(const SaveDatabase::Node& root, RecordMap& records) {
    std::unordered_map<int, OddmereSeason> seasons;
    std::vector<std::string> outOfSeason;
    for (const auto& [id, record] : records) {
        const auto* item = dynamic_cast<const ItemSaveData*>(record.get());
        if (!item) continue;
        // Many records can share an ItemId, so its season is looked up once. The entry starts as
        // Normal, and a failed lookup therefore keeps the item.
        const auto [entry, isNew] = seasons.try_emplace(item->ItemId, OddmereSeason::Normal);
        OddmereSeason& season = entry->second;
        if (isNew) Guard(this, [&] { season = ItemFactory::GetItemSeason(item->ItemId); });
        // A Halloween item stays while Halloween is current and goes in any other season; a Normal
        // item stays throughout.
        if (season != OddmereSeason::Normal && season != LinkerGameGlobalManager::CurrentSeason())
            outOfSeason.push_back(id);
    }
    for (const std::string& id : outOfSeason) HierarchyHelper::RemoveItemFromHierarchy(root, id, records, false);
}

// Walks depth first, a holder before its contents, because the contents are put into areas of the
// finished holder. With an empty parent the area is empty too: items below it go to the floor, and
// static objects are skipped.
void SceneBuilder::SetUpHierarchy(Ref<SaveableObject> parent, const HierarchyData& node, const Source& source) {
    for (const auto& [child, areaIndex, unknown] : node.Children()) {
        const Ref<ActionAreaAttach> area = AreaAt(parent, areaIndex);
        if (parent && !area)
            Log::Error("SceneBuilder: {} has no area {} for {}.", node.dataId, areaIndex, child->dataId);
        // A static id belongs to an object that the scene already contains; any other id is an
        // item that has to be made.
        const Ref<SaveableObject> next = SaveDataHelper::IsStaticID(child->dataId)
                                             ? SetUpStatic(area, child->dataId, source)
                                             : SetUpItem(parent, area, child->dataId, source);
        // Goes on even when `next` is empty, so that the items further down are not lost with
        // their holder.
        SetUpHierarchy(next, *child, source);
    }
}

// Finds the object in its area and never creates one. The object is returned even if its record is
// absent or fails to apply, so its contents can still be placed.
Ref<SaveableObject> SceneBuilder::SetUpStatic(Ref<ActionAreaAttach> area, const std::string& id, const Source& source) {
    const Ref<SaveableObject> object = area ? area->GetPossessedObjectWithID(id) : nullptr;
    if (!object) {
        Log::Error("SceneBuilder: Could not find static area with ID : {}, ignoring savedata of this area.", id);
        return nullptr;
    }
    const auto* record = source.records.Find(id);
    // A record that this app cannot read leaves the object as the scene has it.
    if (record && object->MarkedForSaving() && !UnreadableSaveData::Is(*record)) {
        // Applying can fail halfway or leave the object under another id. The record it had before
        // is then put back, so that the object keeps the identity by which the tree refers to it.
        const std::shared_ptr<SaveData> identity = object->OwnRecord();
        if (!Guard(object, [&] { object->ApplySaveDataChecked(*record); }) || object->UniqueDataID() != id)
            object->SetOwnRecord(identity);
    }
    return object;
}

// Returns null when the item cannot be had, which sends its contents to the floor. An item that
// was made but could not be placed is still returned.
Ref<SaveableObject> SceneBuilder::SetUpItem(Ref<SaveableObject> parent, Ref<ActionAreaAttach> area,
                                            const std::string& id, const Source& source) {
    const auto* found = source.records.Find(id);
    if (found && UnreadableSaveData::Is(*found)) {
        // What it holds lands on the floor, as for any holder that cannot be made.
        Log::Info("SceneBuilder: item {} is kept for an app that can read it.", id);
        return nullptr;
    }
    const auto record = found ? std::dynamic_pointer_cast<ItemSaveData>(*found) : nullptr;
    if (!record) {
        Log::Error("SceneBuilder : unable to find scene-area with ID : {}, probably due to a change in static id in "
                   "the scene. "
                   "Please re-save default data or remove hierarchydata with this id from the defaultdata.",
                   id);
        return nullptr;
    }
    // Inserted before the item is made: a second node with the same id stops here, and the orphan
    // step later sees the id as taken.
    if (!builtIds.insert(id).second) {
        Log::Warning("SceneBuilder: item {} is in the tree twice.", id);
        return nullptr;
    }

    Ref<ItemDraggable> item;
    // The record is attached before the item is activated and initialised; the saved state is
    // applied last, to an item that is already set up. A failure at any step, including an empty
    // pool answer, ends in the branch below.
    const bool isMade = Guard(this, [&] {
        item = ItemDraggablePoolManager::Instance().GetItem(record->ItemId);
        if (!item) Fail("SceneBuilder: item {} can't be found", record->ItemId);
        item->SetOwnRecord(record);
        item->Self()->SetActive(true);
        InitializeChecked(*item);
        item->ToggleObjectChecked(ObjectState::Active, true);
        item->ApplySaveDataChecked(record);
    });
    if (!isMade) {
        // As an orphan it outlasts the next save, and comes back at its home if it has one.
        ItemDraggablePoolManager::Instance().ReturnItem(item);
        // Without this, SetUpOrphanItems would take the item for built and drop the orphan record
        // added on the next line. With it, the item gets a second try in the same rebuild.
        builtIds.erase(id);
        source.database.AddOrphinData(record);
        return nullptr;
    }

    // Guarded apart from the making, so a failed placement does not turn a finished item into an
    // orphan. An area may also refuse the item, and the floor is tried next.
    Guard(item, [&] {
        const Vec2 place = SavedPlace(*record, parent);
        if (!area || !area->ForceTriggerAction(item, place))
            localSceneManager->FloorArea()->ForceTriggerAction(item, place);
    });
    return item;
}

// The dock's own record lies under DockLocationId whatever the location, while its cast is fetched
// for the current one. The record is applied before the characters are put in.
void SceneBuilder::SetUpDock(SaveDatabase& database) {
    const Ref<AnimalDock> dock = localSceneManager->GetAnimalDock();
    if (const auto record = database.FindRecord(DockLocationId, dock->UniqueDataID());
        record && !UnreadableSaveData::Is(record))
        Guard(dock, [&] { dock->ApplySaveDataChecked(record); });
    const SaveDatabase::Contents cast = database.GetDockData(LocationTypeHelper::GetCurrentLocationId());
    SetUpHierarchy(dock, *cast.hierarchy, {database, cast.items});
}

void SceneBuilder::SetUpOrphanItems(SaveDatabase& database) {
    const RecordList* orphans = database.OrphanItems.Find(SaveDataManager::CurrentGameName());
    if (!orphans) return;
    const int location = LocationTypeHelper::GetCurrentLocationId();
    // Walks a copy, since RemoveOrphinData changes the stored list during the loop.
    for (const auto& orphan : RecordList(*orphans)) {
        const auto record = std::dynamic_pointer_cast<ItemSaveData>(orphan);
        // Skipped orphans stay in the list: those of another location wait for a rebuild there,
        // and those without a place in the default tree cannot be brought home.
        if (!record || record->DefaultLocationId != location || !sceneDefaultDataMap.Get(record->UniqueId)) continue;

        // Another app may have brought the same character into the world meanwhile.
        const auto* animal = dynamic_cast<const AnimalSaveData*>(record.get());
        const auto* entry = animal ? database.AnimalData.Find(animal->animalType) : nullptr;
        const bool isElsewhere = entry && entry->UniqueDataID != record->UniqueId;
        // The order matters: SetUpOrphan makes an item, so it runs only if the character is not
        // elsewhere and the id is not built yet. If it fails, the record is kept for another
        // rebuild.
        if (isElsewhere || builtIds.contains(record->UniqueId) || SetUpOrphan(record))
            database.RemoveOrphinData(*record);
    }
}

// True once an area has taken the item. After a failure or a refusal by every area, the item goes
// back to the pool and the caller keeps its record.
bool SceneBuilder::SetUpOrphan(const std::shared_ptr<ItemSaveData>& record) {
    Ref<ItemDraggable> item;
    bool isHome = false;
    Guard(this, [&] {
        item = ItemDraggablePoolManager::Instance().GetItem(record->ItemId);
        if (!item) return;
        item->SetOwnRecord(record);
        item->Self()->SetActive(true);
        InitializeChecked(*item);
        // Clothes come back as what they last were.
        const bool keepsState = item.Is<ItemWearable>() && item->IsOwnRecord(record);
        // Saved state and default state exclude each other: a wearable that gets its saved state
        // here is passed on with toDefaultState false, or the reset would undo it.
        if (keepsState) item->ApplySaveDataChecked(record);
        isHome = ReturnOrphanToParent(item, !keepsState);
    });
    if (!isHome) ItemDraggablePoolManager::Instance().ReturnItem(item);
    return isHome;
}

bool SceneBuilder::ReturnOrphanToParent(Ref<ItemDraggable> orphan, bool toDefaultState) {
    const DataMap::Path* path = sceneDefaultDataMap.Get(orphan->UniqueDataID());
    if (!path || path->empty()) return false;
    const auto record =
        defaultDataCache->FindRecord(LocationTypeHelper::GetCurrentLocationId(), orphan->UniqueDataID());

    // The areas on the way home, outermost first. The first step is looked up on the scene
    // manager, and each later one on the object held by the area before it. A missing object or
    // area ends the chain, leaving the part that still exists.
    std::vector<Ref<ActionAreaAttach>> chain;
    for (const DataMapNode& step : *path) {
        const Ref<SaveableObject> holder = chain.empty() ? Ref<SaveableObject>(localSceneManager)
                                                         : chain.back()->GetPossessedObjectWithID(step.objectId);
        const Ref<ActionAreaAttach> area = AreaAt(holder, step.objectAreaId);
        if (!area) break;
        chain.push_back(area);
    }

    orphan->Self()->SetActive(true);
    orphan->ToggleObjectChecked(ObjectState::Active, true);
    if (toDefaultState) {
        orphan->ResetData();
        orphan->ApplySaveDataChecked(record);
    }
    // The place comes from the default record, even for an item that keeps its saved state.
    const Vec2 place = RecordAs<ItemSaveData>(record).Position.position;
    // Tries the innermost area first and stops at the first that accepts. If the second of three
    // steps is missing, only the outermost area is asked; an empty chain gives false.
    return std::any_of(chain.rbegin(), chain.rend(),
                       [&](const auto& area) { return area->ForceTriggerAction(orphan, place); });
}
