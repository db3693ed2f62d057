#include "core/saving/SaveDatabase.h"

#include "core/saving/SaveDataParseManager.h"
#include "core/saving/WorldUpgrade.h"

#include "content/characters/AnimalSaveData.h"
#include "core/items/ItemDraggable.h"
#include "core/saving/records/UnreadableSaveData.h"
#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"
#include "engine/base/QuickCast.h"
#include "shell/game/family/OddmereGameName.h"

namespace {

/// Far more than any stack of items, and far less than would exhaust the call stack.
constexpr int DeepestTree = 80;

std::shared_ptr<AnimalSaveData> AsAnimal(const std::shared_ptr<SaveData>& record) {
    auto* const animal = QuickCast<AnimalSaveData>(record.get());
    return animal ? std::shared_ptr<AnimalSaveData>(record, animal) : nullptr;
}

/// A kept record of an item, which can wait as an orphan like any other.
bool IsKeptItem(const std::shared_ptr<SaveData>& record) {
    const auto* kept = dynamic_cast<const UnreadableSaveData*>(record.get());
    return kept && kept->Original().Has("ItemId");
}

/// The kept records of a map.
RecordMap KeptOf(const RecordMap& records) {
    RecordMap kept;
    for (const auto& [id, record] : records)
        if (UnreadableSaveData::Is(record)) kept[id] = record;
    return kept;
}

/// What a newer app wrote into the nodes of a tree, which a tree made anew of the same things keeps.
void KeepUnknownMembersOfNodes(const SaveDatabase::Node& before, const SaveDatabase::Node& after) {
    if (!before || !after) return;
    std::unordered_map<std::string_view, std::pair<const UnknownMembers*, const UnknownMembers*>> written;
    const std::function<void(const HierarchyData&, const UnknownMembers*)> note = [&](const HierarchyData& node,
                                                                                      const UnknownMembers* entry) {
        if (!node.unknownMembers.IsEmpty() || (entry && !entry->IsEmpty()))
            written.try_emplace(node.dataId, &node.unknownMembers, entry);
        for (const auto& child : node.Children()) note(*child.node, &child.unknownMembers);
    };
    note(*before, nullptr);
    if (written.empty()) return;
    const std::function<void(HierarchyData&, UnknownMembers*)> give = [&](HierarchyData& node, UnknownMembers* entry) {
        if (const auto found = written.find(node.dataId); found != written.end()) {
            if (node.unknownMembers.IsEmpty()) node.unknownMembers = *found->second.first;
            if (entry && entry->IsEmpty() && found->second.second) *entry = *found->second.second;
        }
        if (node.children)
            for (auto& child : *node.children) give(*child.node, &child.unknownMembers);
    };
    give(*after, nullptr);
}

/// Each node below the root with its holder and the area that it is in, holders first.
void ForEachHeld(const SaveDatabase::Node& holder,
                 const std::function<void(const SaveDatabase::Node&, const SaveDatabase::Node&, int)>& visit) {
    if (!holder) return;
    for (const auto& child : holder->Children()) {
        visit(child.node, holder, child.areaIndex);
        ForEachHeld(child.node, visit);
    }
}

/// The keys as they are now, for a loop that edits the map.
template <class Map> auto KeysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

template <class Map> void EraseNullValues(Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map)
        if (!value) keys.push_back(key);
    for (const auto& key : keys) map.erase(key);
}

void ValidateTree(HierarchyData& node, int depth, std::unordered_set<const HierarchyData*>& seen) {
    if (depth > DeepestTree || !seen.insert(&node).second) Fail("the node {} is too deep or held twice", node.dataId);
    if (!node.children) return;
    std::erase_if(*node.children, [](const HierarchyData::Child& child) { return !child.node; });
    for (const auto& child : *node.children) ValidateTree(*child.node, depth + 1, seen);
}

/// The node of that id that `parent` holds itself, not through another.
SaveDatabase::Node ChildOf(const SaveDatabase::Node& parent, std::string_view id) {
    if (!parent) return nullptr;
    for (const auto& child : parent->Children())
        if (child.node->dataId == id) return child.node;
    return nullptr;
}

/// The node under which the node of that id is, the root or one below it; null when there is none.
SaveDatabase::Node HolderIn(const SaveDatabase::Node& root, std::string_view id) {
    if (!root) return nullptr;
    for (const auto& child : root->Children()) {
        if (child.node->dataId == id) return root;
        if (SaveDatabase::Node found = HolderIn(child.node, id)) return found;
    }
    return nullptr;
}

/// That one of the root's own children that holds the node of that id, or is it.
SaveDatabase::Node OutermostHolder(const SaveDatabase::Node& root, std::string_view id) {
    for (const auto& child : root->Children())
        if (HierarchyHelper::GetHierarchyFromId(child.node, id)) return child.node;
    return nullptr;
}

/// Takes the nodes of that id out of the tree, but for those within `keep`.
void RemoveOutside(const SaveDatabase::Node& node, std::string_view id, const SaveDatabase::Node& keep) {
    if (!node || node == keep || !node->children) return;
    std::erase_if(*node->children, [&](const HierarchyData::Child& child) { return child.node->dataId == id; });
    for (const auto& child : *node->children) RemoveOutside(child.node, id, keep);
}

/// The area of the root in which the outermost holder of that id stands.
std::optional<int> RootAreaOf(const SaveDatabase::Node& root, std::string_view id) {
    for (const auto& child : root->Children())
        if (HierarchyHelper::GetHierarchyFromId(child.node, id)) return child.areaIndex;
    return std::nullopt;
}

/// Takes a node out of whatever holds it below the root, and stands it where its outermost holder stood.
void StandAtHome(const SaveDatabase::Node& root, const SaveDatabase::Node& node) {
    const int area = RootAreaOf(root, node->dataId).value_or(0);
    RecordMap untouched;
    HierarchyHelper::RemoveItemFromHierarchy(root, node->dataId, untouched, true);
    root->AddChild(node, area);
}

} // namespace

void SaveDatabase::AnimalLocationData::Describe(Type<AnimalLocationData>& type) {
    type.Optional("UniqueDataID", &AnimalLocationData::UniqueDataID)
        .Optional("CurrentSceneID", &AnimalLocationData::CurrentSceneID)
        .KeepsUnknownMembers(&AnimalLocationData::unknownMembers);
}

void SaveDatabase::Describe(Type<SaveDatabase>& type) {
    // The containers are the file's shape, and one of the wrong kind makes the file unreadable.
    type.Tolerant("signature", &SaveDatabase::signature)
        .Optional("ItemData", &SaveDatabase::ItemData)
        .Optional("HierarchyData", &SaveDatabase::HierarchyData)
        .Optional("AnimalData", &SaveDatabase::AnimalData)
        .Optional("OrphanItems", &SaveDatabase::OrphanItems)
        .Optional("SavedGames", &SaveDatabase::SavedGames)
        .Optional("DayNightData", &SaveDatabase::DayNightData)
        .Tolerant("CurrentSeason", &SaveDatabase::CurrentSeason)
        .Tolerant("CurrentSeasonVersion", &SaveDatabase::CurrentSeasonVersion)
        .Tolerant("ShowAtlantisAndDesert", &SaveDatabase::ShowAtlantisAndDesert)
        .Tolerant("ShowAtlantisAndDesertVersion", &SaveDatabase::ShowAtlantisAndDesertVersion)
        .KeepsUnknownMembers(&SaveDatabase::unknownMembers);
}

std::optional<AnimalType> SaveDatabase::CharacterTypeOf(const SaveData* record) {
    const auto* animal = dynamic_cast<const AnimalSaveData*>(record);
    return animal ? std::optional(animal->animalType) : std::nullopt;
}

void SaveDatabase::Validate() {
    for (auto& [sceneId, records] : ItemData) {
        EraseNullValues(records);
        // What cannot be read of a kept record is known from where it is filed.
        for (const auto& [id, record] : records) {
            if (!UnreadableSaveData::Is(record)) continue;
            record->UniqueId = id;
            record->LocationId = sceneId;
            NoteUnread(*record, fmt::format("in {} {}", ItemTypeHelper::GetGameName(sceneId),
                                            ItemTypeHelper::GetSceneName(sceneId)));
        }
    }
    for (auto& [game, orphans] : OrphanItems) {
        std::erase(orphans, nullptr);
        for (const auto& orphan : orphans)
            if (UnreadableSaveData::Is(orphan)) NoteUnread(*orphan, "among the orphans of " + game);
    }
    EraseNullValues(HierarchyData);
    for (const auto& [sceneId, root] : HierarchyData) {
        std::unordered_set<const ::HierarchyData*> seen;
        ValidateTree(*root, 0, seen);
    }
    RegisterAnimalsWhereTheyAre();
}

void SaveDatabase::NoteUnread(const SaveData& record, const std::string& where) {
    const auto& unread = static_cast<const UnreadableSaveData&>(record);
    // A sibling's record is kept as it is; one of this app's own is a mistake that a tester should hear of.
    Log::Warning("SaveDatabase: the record {} ({}) {} is kept unread: {}", record.UniqueId,
                 unread.Original()["$type"].TextOr("no $type"), where, unread.Problem());
}

void SaveDatabase::RegisterAnimalsWhereTheyAre() {
    std::map<AnimalType, AnimalLocationData> found;
    for (const auto& [sceneId, records] : ItemData)
        for (const auto& [id, record] : records)
            if (const auto animal = AsAnimal(record);
                animal && HierarchyHelper::GetHierarchyFromId(GetSceneHierarchyData(sceneId), id))
                found.try_emplace(animal->animalType, AnimalLocationData{id, sceneId});
    for (const AnimalType type : KeysOf(AnimalData)) {
        if (HoldsAnimal(type)) continue;
        // An entry that names another's record, or none, would have this one take that one's place.
        Log::Warning("SaveDatabase: {} is not where the file says", EnumName(type));
        if (const auto place = found.find(type); place != found.end())
            AnimalData[type] = place->second;
        else
            AnimalData.erase(type);
    }
}

// Writing

void SaveDatabase::SaveScene(const Node& hierarchy, const RecordList& records) {
    const std::optional<int> sceneId = ParseInt(hierarchy->dataId);
    if (!sceneId) Fail("'{}' is no location", hierarchy->dataId);
    const Node before = GetSceneHierarchyData(*sceneId);
    KeepUnknownMembersOfNodes(before, hierarchy);
    RecordMap& filed = ItemData[*sceneId];
    const RecordMap kept = KeptOf(filed);
    AddHierarchy(*sceneId, hierarchy);
    // A kept record is written back as it was, even over what the object made of it here says.
    RecordList unkept;
    if (!kept.empty())
        std::ranges::copy_if(records, std::back_inserter(unkept),
                             [&](const auto& record) { return !kept.contains(record->UniqueId); });
    const RecordList& readable = kept.empty() ? records : unkept;
    {
        // Most records come in the order of the last save, and take the places of their forerunners.
        RecordMap::Refill refill(filed);
        for (const auto& record : readable) {
            record->LocationId = *sceneId;
            AddData(refill.Place(record->UniqueId), record);
        }
    }
    Settle(*sceneId, readable);
    PutBack(*sceneId, before, kept);
}

void SaveDatabase::PutBack(int sceneId, const Node& before, const RecordMap& kept) {
    if (kept.empty()) return;
    // Nothing was made of them here, and what they held is elsewhere now: they go back bare, where they were.
    const Node root = GetSceneHierarchyData(sceneId);
    ForEachHeld(before, [&](const Node& node, const Node& holder, int area) {
        if (!kept.contains(node->dataId) || HierarchyHelper::GetHierarchyFromId(root, node->dataId)) return;
        Node into = holder == before ? root : HierarchyHelper::GetHierarchyFromId(root, holder->dataId);
        if (!into) {
            into = root;
            area = RootAreaOf(before, node->dataId).value_or(0);
        }
        // After the one that it followed, if that is still there.
        const auto siblings = holder->Children();
        const auto self = std::ranges::find(siblings, node, &::HierarchyData::Child::node);
        auto& children = into->children ? *into->children : into->children.emplace();
        auto at = children.begin();
        if (self != siblings.begin()) {
            const std::string& previous = std::prev(self)->node->dataId;
            const auto found =
                std::ranges::find_if(children, [&](const auto& child) { return child.node->dataId == previous; });
            at = found == children.end() ? children.end() : std::next(found);
        }
        const Node bare = ::HierarchyData::Make(node->dataId);
        bare->children.emplace();
        children.insert(at, {bare, area});
    });

    // In the order of the tree, as a save files them, and those outside it after.
    RecordMap& records = ItemData[sceneId];
    for (const auto& [id, record] : kept) records[id] = record;
    RecordMap ordered;
    const auto take = [&](const std::string& id) {
        if (const auto* record = records.Find(id); record && !ordered.contains(id)) ordered[id] = *record;
    };
    ForEachHeld(root, [&](const Node& node, const Node&, int) { take(node->dataId); });
    for (const std::string& id : KeysOf(records)) take(id);
    records = std::move(ordered);
}

void SaveDatabase::AddHierarchy(int sceneId, const Node& hierarchy) {
    HierarchyData[sceneId] = hierarchy;
    AddUnique(SavedGames, ItemTypeHelper::GetGameName(sceneId));
}

void SaveDatabase::AddRecords(int sceneId, const RecordList& records) {
    RecordMap& filed = ItemData[sceneId];
    for (const auto& record : records) {
        record->LocationId = sceneId;
        AddData(filed[record->UniqueId], record);
    }
    Settle(sceneId, records);
}

void SaveDatabase::AddData(std::shared_ptr<SaveData>& place, const std::shared_ptr<SaveData>& record) {
    if (std::exchange(place, record)) {
        Log::Error("WARNING: Tried to save item with ID : {} but this item already exist in the dictionary.",
                   record->UniqueId);
        HierarchyHelper::RemoveDuplicateItemFromHierarchy(GetSceneHierarchyData(record->LocationId), record->UniqueId);
    }
}

void SaveDatabase::Settle(int sceneId, const RecordList& records) {
    std::vector<std::shared_ptr<AnimalSaveData>> animals;
    // A location's records are mostly of one game, whose name need be looked for only once.
    std::optional<Games> lastNative;
    for (const auto& record : records) {
        if (auto animal = AsAnimal(record)) {
            animals.push_back(std::move(animal));
        } else if (const Games native = ItemTypeHelper::GetGame(record->DefaultLocationId); native != lastNative) {
            AddUnique(SavedGames, record->NativeGame());
            lastNative = native;
        }
    }
    ForgetOrphansIn(ItemData[sceneId]);
    for (const auto& animal : animals) ProcessAnimalData(animal);
}

void SaveDatabase::ProcessAnimalData(const std::shared_ptr<AnimalSaveData>& animal) {
    AnimalLocationData* const entry = AnimalData.Find(animal->animalType);
    if (!entry) {
        AnimalData[animal->animalType] = {animal->UniqueId, animal->LocationId};
        return;
    }

    // The id under which a character was first registered is its id for good.
    if (animal->UniqueId != entry->UniqueDataID) Rename(animal->LocationId, animal->UniqueId, entry->UniqueDataID);

    const int previous = entry->CurrentSceneID;
    const std::optional<int> visited =
        animal->LocationId == DockLocationId ? VisitedHome(animal->UniqueId, previous) : std::nullopt;
    if (visited) {
        if (previous != *visited && previous != DockLocationId) Remove(previous, animal->UniqueId, true);
        KeepAnimalAtHome(animal, *visited);
    } else if (animal->LocationId != previous) {
        Remove(previous, animal->UniqueId, true);
    }
    entry->CurrentSceneID = animal->LocationId;
}

std::optional<int> SaveDatabase::VisitedHome(const std::string& id, int previous) const {
    const Node dock = GetSceneHierarchyData(DockLocationId);
    if (!dock) return std::nullopt;
    for (const auto& child : dock->Children()) {
        if (!HierarchyHelper::GetHierarchyFromId(child.node, id)) continue;
        // One held in the dock belongs where its outermost holder does.
        const std::string& outermost = child.node->dataId;
        int home = previous;
        if (outermost != id) {
            const auto holder = std::ranges::find_if(
                AnimalData, [&](const auto& entry) { return entry.second.UniqueDataID == outermost; });
            if (holder == AnimalData.end()) return std::nullopt;
            home = holder->second.CurrentSceneID;
        }
        const bool isVisitor = home != DockLocationId && home != LocationTypeHelper::GetCurrentLocationId() &&
                               HierarchyHelper::GetHierarchyFromId(GetSceneHierarchyData(home), outermost);
        return isVisitor ? std::optional(home) : std::nullopt;
    }
    return std::nullopt;
}

void SaveDatabase::KeepAnimalAtHome(const std::shared_ptr<AnimalSaveData>& animal, int home) {
    const std::string& id = animal->UniqueId;
    RecordMap& records = ItemData[home];
    // Where it stands at home is its home's to say: the dock only showed it.
    if (const auto old = AsAnimal(FindRecord(home, id))) {
        animal->Position = old->Position;
        animal->LocalPosition = old->LocalPosition ? std::make_shared<LocalPositionData>(*old->LocalPosition) : nullptr;
    }
    const RecordMap formerlyHeld = SubtreeRecords(home, id);

    animal->LocationId = home;
    records[id] = animal;
    ItemData[DockLocationId].erase(id);
    const Node dockTree = GetSceneHierarchyData(DockLocationId);
    const Node homeTree = GetSceneHierarchyData(home);
    if (const Node node = HierarchyHelper::GetHierarchyFromId(dockTree, id)) {
        const Node outermost = OutermostHolder(dockTree, id);
        if (outermost != node) {
            // Held in the dock: at home it is where its outermost holder takes it, and nowhere else.
            const Node holder = HierarchyHelper::GetHierarchyFromId(homeTree, outermost->dataId);
            RemoveOutside(homeTree, id, holder);
            HierarchyHelper::UpdateItemFromHierarchy(holder, id, node);
        } else if (const Node holder = HolderIn(homeTree, id);
                   !holder || (holder != homeTree && HierarchyHelper::GetHierarchyFromId(dockTree, holder->dataId))) {
            // Taken from hands that are in the dock too, it stands on its own at home. On a seat or a shelf of its
            // home it stays where it is, since it was only shown in the dock.
            StandAtHome(homeTree, node);
        } else {
            HierarchyHelper::UpdateItemFromHierarchy(homeTree, id, node);
        }
        RecordMap carried;
        HierarchyHelper::GetSaveDataFromHierarchy(node, ItemData[DockLocationId], carried);
        // What it carries is filed at home, and says so, as the home's own save has it: a copy that the dock showed
        // unchanged is then no change, and never wins over a move made at home meanwhile.
        for (const auto& [heldId, record] : carried) {
            if (!AsAnimal(record)) record->LocationId = home;
            auto& place = records[heldId];
            if (!AsAnimal(place)) place = record;
        }
    }
    // In the dock a thing can pass from one character of this home to another, who may be settled first.
    for (const auto& [heldId, record] : formerlyHeld) {
        if (heldId == id || HierarchyHelper::GetHierarchyFromId(homeTree, heldId)) continue;
        // A character taken from this one's hands stands in the dock on its own, and so at home, whoever is first.
        if (const Node alone = AsAnimal(record) ? ChildOf(dockTree, heldId) : nullptr) {
            homeTree->AddChild(alone, RootAreaOf(homeTree, id).value_or(0));
            HierarchyHelper::GetSaveDataFromHierarchy(alone, ItemData[DockLocationId], records);
        } else {
            records.erase(heldId);
        }
    }
    RecordMap kept = KeptOf(formerlyHeld);
    kept.erase(id);
    KeepOnTheFloor(home, kept);
}

void SaveDatabase::AddPortalData(const std::vector<PortalData>& portals) {
    for (const PortalData& portal : portals) {
        if (portal.targetAnimal && portal.targetSceneId != DockLocationId &&
            GetSceneHierarchyData(portal.targetSceneId))
            SendThroughPortal(portal);
        else
            Log::Error("SaveDatabase: nobody can be sent to location {}.", portal.targetSceneId);
    }
}

void SaveDatabase::SendThroughPortal(const PortalData& portal) {
    RecordList records;
    const Node traveller = HierarchyHelper::SaveHierarchy(portal.targetAnimal, records);
    Remove(LocationTypeHelper::GetCurrentLocationId(), traveller->dataId, true);
    // An earlier save of this visit may have sent it already.
    Remove(portal.targetSceneId, traveller->dataId, true);

    const Node root = GetSceneHierarchyData(portal.targetSceneId);
    const Node door = HierarchyHelper::GetHierarchyFromId(root, portal.targetSceneAreaID);
    (door ? door : root)->AddChild(traveller, 0);
    AddRecords(portal.targetSceneId, records);
}

void SaveDatabase::AddOrphinData(const std::shared_ptr<SaveData>& orphan) {
    RecordList& orphans = OrphanItems[orphan->NativeGame()];
    if (std::ranges::none_of(orphans, [&](const auto& listed) { return listed->UniqueId == orphan->UniqueId; }))
        orphans.push_back(orphan);
}

void SaveDatabase::RemoveOrphinData(const SaveData& orphan) {
    if (RecordList* orphans = OrphanItems.Find(orphan.NativeGame()))
        std::erase_if(*orphans, [id = orphan.UniqueId](const auto& listed) { return listed->UniqueId == id; });
}

void SaveDatabase::ForgetOrphansIn(const RecordMap& records) {
    for (auto& [game, orphans] : OrphanItems)
        std::erase_if(orphans, [&](const auto& orphan) { return records.contains(orphan->UniqueId); });
}

void SaveDatabase::SaveTimeState(TimeState state) {
    DayNightData[OddmereGameName::GameName()] = state;
}

void SaveDatabase::SetSignature(int gameDataVersion) {
    const char* const user = std::getenv("USER");
    const DateTime now = Time::Local();
    signature.game = OddmereGameName::GameName();
    signature.modifier = user ? user : "";
    signature.timeStamp = fmt::format("{}.{:03}", now.Format("%m-%d-%H:%M:%S"), now.millisecond);
    // A newer build read what this one wrote after it, and stays trusted with its stamps: a lower one would have it
    // upgrade its own layout again, or take its world for an old one and remove it.
    signature.dataVersionNo = std::max(signature.dataVersionNo, SaveDataParseManager::LayoutVersion);
    signature.worldUpgrades = std::max(signature.worldUpgrades.value_or(0), int(WorldUpgrade::Steps().size()));
    if (!signature.gameDataVersionDictionary) signature.gameDataVersionDictionary.emplace();
    int& own = (*signature.gameDataVersionDictionary)[signature.game];
    own = std::max(own, gameDataVersion);
}

void SaveDatabase::Rename(int sceneId, const std::string& oldId, const std::string& newId) {
    const Node root = GetSceneHierarchyData(sceneId);
    if (const Node node = HierarchyHelper::GetHierarchyFromId(root, oldId)) node->dataId = newId;
    HierarchyHelper::RemoveDuplicateItemFromHierarchy(root, newId);
    if (const auto record = FindRecord(sceneId, oldId)) {
        record->UniqueId = newId;
        ItemData[sceneId].erase(oldId);
        ItemData[sceneId][newId] = record;
    }
}

void SaveDatabase::Remove(int sceneId, const std::string& id, bool withChildren) {
    RecordMap* const records = ItemData.Find(sceneId);
    if (!records) return;
    RecordMap kept = withChildren ? KeptOf(SubtreeRecords(sceneId, id)) : RecordMap();
    kept.erase(id);
    if (!HierarchyHelper::RemoveItemFromHierarchy(GetSceneHierarchyData(sceneId), id, *records, withChildren))
        records->erase(id);
    KeepOnTheFloor(sceneId, kept);
}

void SaveDatabase::KeepOnTheFloor(int sceneId, const RecordMap& kept) {
    const Node root = GetSceneHierarchyData(sceneId);
    if (!root) return;
    for (const auto& [id, record] : kept) {
        if (HierarchyHelper::GetHierarchyFromId(root, id)) continue;
        const Node bare = ::HierarchyData::Make(id);
        bare->children.emplace();
        root->AddChild(bare, 0);
        ItemData[sceneId][id] = record;
    }
}

// Reading

SaveDatabase::Node SaveDatabase::GetSceneHierarchyData(int sceneId) const {
    const Node* root = HierarchyData.Find(sceneId);
    return root ? *root : nullptr;
}

std::shared_ptr<SaveData> SaveDatabase::FindRecord(int sceneId, const std::string& id) const {
    const RecordMap* records = GetSceneItemData(sceneId);
    const auto* record = records ? records->Find(id) : nullptr;
    return record ? *record : nullptr;
}

RecordMap SaveDatabase::SubtreeRecords(int sceneId, const std::string& id) const {
    RecordMap found;
    if (const RecordMap* records = GetSceneItemData(sceneId))
        HierarchyHelper::GetSaveDataFromHierarchy(
            HierarchyHelper::GetHierarchyFromId(GetSceneHierarchyData(sceneId), id), *records, found);
    return found;
}

bool SaveDatabase::HasAnimal(AnimalType type) const {
    const AnimalLocationData* entry = AnimalData.Find(type);
    const auto animal = entry ? AsAnimal(FindRecord(entry->CurrentSceneID, entry->UniqueDataID)) : nullptr;
    return animal && animal->animalType == type;
}

bool SaveDatabase::IsKeptAnimal(AnimalType type) const {
    const AnimalLocationData* entry = AnimalData.Find(type);
    return entry && UnreadableSaveData::Is(FindRecord(entry->CurrentSceneID, entry->UniqueDataID));
}

bool SaveDatabase::HoldsAnimal(AnimalType type) const {
    return HasAnimal(type) || IsKeptAnimal(type);
}

SaveDatabase::Contents SaveDatabase::GetDockData(int sceneId) const {
    Contents dock{::HierarchyData::Make(std::to_string(DockLocationId))};
    dock.hierarchy->children.emplace();
    for (const auto& [type, entry] : AnimalData) {
        const std::string& id = entry.UniqueDataID;
        const int home = entry.CurrentSceneID;
        // One whose record this app cannot read stays with the app that can.
        if (home == sceneId || IsKeptAnimal(type)) continue;
        if (!HasAnimal(type)) {
            Log::Error(
                "Cannot find animalData for animal  {} in scene {}, please re-save the default data of this scene.",
                EnumName(type), ItemTypeHelper::GetSceneName(home));
            continue;
        }
        Node node = HierarchyHelper::GetHierarchyFromId(GetSceneHierarchyData(home), id);
        if (!node) {
            Log::Error(
                "Cannot find hierarchyData for animal with ID: {}, probably the game in which animal was located got "
                "deleted. If this is default save data, please resave all scenes and make sure the animals are saved "
                "properly. Continuing by adding orphan animals into dock",
                EnumName(type));
            node = ::HierarchyData::Make(id);
        }
        HierarchyHelper::GetSaveDataFromHierarchy(node, ItemData.at(home), dock.items);
        dock.hierarchy->AddChild(node, 0);
    }
    // A character held by another who is shown here is shown in those hands only.
    auto& shown = *dock.hierarchy->children;
    std::erase_if(shown, [&](const ::HierarchyData::Child& entry) {
        return std::ranges::any_of(shown, [&](const ::HierarchyData::Child& other) {
            return other.node != entry.node && HierarchyHelper::GetHierarchyFromId(other.node, entry.node->dataId);
        });
    });
    return dock;
}

RecordMap SaveDatabase::GetGameItemData(int gameId) const {
    RecordMap all;
    const auto add = [&](const std::string& id, const std::shared_ptr<SaveData>& record) {
        // A static id is unique only within its location.
        if (auto& place = all[id]; !place)
            place = record;
        else if (!SaveDataHelper::IsStaticID(id))
            Log::Error("WARNING : Item with ID {}is duplicated! Please resave default data.", id);
    };
    for (const auto& [sceneId, records] : ItemData)
        if (ItemTypeHelper::GetGameId(sceneId) == gameId)
            for (const auto& [id, record] : records) add(id, record);
    if (const RecordList* orphans = OrphanItems.Find(EnumName(OddmereGameName::GameName())))
        for (const auto& orphan : *orphans) add(orphan->UniqueId, orphan);
    return all;
}

TimeState SaveDatabase::GetCurrentTimeState() const {
    const TimeState* state = DayNightData.Find(OddmereGameName::GameName());
    return state ? *state : TimeState::Day;
}

// Adding and removing whole games

void SaveDatabase::RemoveDataOfGame(const std::string& gameName) {
    for (auto& [sceneId, records] : ItemData) {
        const bool isInGame = ItemTypeHelper::GetGameName(sceneId) == gameName;
        for (const std::string& id : KeysOf(records)) {
            const std::shared_ptr<SaveData> record = records.at(id);
            const bool isNative = record->NativeGame() == gameName;
            if (!isNative && !isInGame) continue;

            if (isInGame)
                records.erase(id);
            else
                Remove(sceneId, id, false);

            if (const auto animal = AsAnimal(record)) {
                if (isNative)
                    Log::Info("Deleting animal {} from native game {}", EnumName(animal->animalType), gameName);
                else
                    Log::Info("Deleting native animal {} from external game {}", EnumName(animal->animalType),
                              gameName);
                AnimalData.erase(animal->animalType);
            } else if (!isNative && (dynamic_cast<ItemSaveData*>(record.get()) || IsKeptItem(record))) {
                AddOrphinData(record);
            }
        }
    }
    for (const int sceneId : KeysOf(HierarchyData))
        if (ItemTypeHelper::GetGameName(sceneId) == gameName) HierarchyData.erase(sceneId);
    RemoveFirst(SavedGames, gameName);
}

void SaveDatabase::InsertDefaultGameData(SaveDatabase&& defaults) {
    signature.ApplySignature(defaults.signature);
    Log::Info("Overwriting animals location to game's default location.");
    for (const auto& [type, place] : defaults.AnimalData)
        if (place.CurrentSceneID != DockLocationId) OverwriteAnimalLocationData(type, defaults);
    for (const auto& [sceneId, root] : defaults.HierarchyData)
        if (sceneId != DockLocationId) AddSceneData(sceneId, defaults);
    // The dock is shared by all games, and is nobody's home: it only gains the characters that are nowhere yet.
    for (const auto& [type, place] : defaults.AnimalData)
        if (place.CurrentSceneID == DockLocationId && !HoldsAnimal(type)) AddToDock(type, defaults);
}

void SaveDatabase::AddSceneData(int sceneId, SaveDatabase& defaults) {
    ItemData[sceneId] = std::move(defaults.ItemData[sceneId]);
    AddHierarchy(sceneId, defaults.HierarchyData.at(sceneId));
    ForgetOrphansIn(ItemData[sceneId]);
    for (const auto& [id, record] : ItemData[sceneId])
        if (const auto animal = AsAnimal(record)) AnimalData[animal->animalType] = {id, sceneId};
}

void SaveDatabase::AddToDock(AnimalType type, const SaveDatabase& defaults) {
    const std::string& id = defaults.AnimalData.at(type).UniqueDataID;
    if (!GetSceneHierarchyData(DockLocationId))
        AddHierarchy(DockLocationId, ::HierarchyData::Make(std::to_string(DockLocationId)));
    Remove(DockLocationId, id, false);

    const Node node = HierarchyHelper::GetHierarchyFromId(defaults.GetSceneHierarchyData(DockLocationId), id);
    HierarchyData.at(DockLocationId)->AddChild(node, 0);
    HierarchyHelper::GetSaveDataFromHierarchy(node, defaults.ItemData.at(DockLocationId), ItemData[DockLocationId]);
    ForgetOrphansIn(ItemData[DockLocationId]);
    AnimalData[type] = {id, DockLocationId};
}

/// Takes a character out of this document, and gives its counterpart in `defaults` its id, costume and hidden state.
void SaveDatabase::OverwriteAnimalLocationData(AnimalType type, SaveDatabase& defaults) {
    const std::string newId = defaults.AnimalData.at(type).UniqueDataID;
    const int newScene = defaults.AnimalData.at(type).CurrentSceneID;
    if (IsKeptAnimal(type)) {
        // Only the app that can read the character may move it; this one's default copy of it is left out.
        Log::Info("{} stays where an app that can read it left it.", EnumName(type));
        defaults.Remove(newScene, newId, false);
        return;
    }
    if (!HasAnimal(type)) return;
    const std::string oldId = AnimalData.at(type).UniqueDataID;
    const int oldScene = AnimalData.at(type).CurrentSceneID;
    Log::Info("Moving {} from {} to {} and changing UID {} to old UID {}", EnumName(type), oldScene, newScene, newId,
              oldId);

    const auto old = AsAnimal(FindRecord(oldScene, oldId));
    AnimalSaveData& fresh = RecordAs<AnimalSaveData>(defaults.FindRecord(newScene, newId));
    fresh.costumeType = old->costumeType;
    fresh.IsHidden = old->IsHidden;
    defaults.Rename(newScene, newId, oldId);

    // What this app cannot read stays on the floor there.
    for (const auto& [id, record] : SubtreeRecords(oldScene, oldId))
        if (id != oldId && !UnreadableSaveData::Is(record)) AddOrphinData(record);
    Remove(oldScene, oldId, true);
}

bool SaveDatabase::LacksSomethingOf(const SaveDatabase& defaults) const {
    return std::ranges::any_of(defaults.HierarchyData,
                               [&](const auto& entry) {
                                   return entry.first != DockLocationId && !HierarchyData.contains(entry.first);
                               }) ||
           std::ranges::any_of(defaults.AnimalData, [&](const auto& entry) { return !HoldsAnimal(entry.first); });
}

void SaveDatabase::CompleteFrom(SaveDatabase&& defaults) {
    for (const auto& [sceneId, root] : defaults.HierarchyData) {
        if (sceneId == DockLocationId || HierarchyData.contains(sceneId)) continue;
        ItemData.erase(sceneId);
        // What the child has carried elsewhere stays there.
        for (const std::string& id : KeysOf(defaults.ItemData[sceneId])) {
            const auto animal = AsAnimal(defaults.FindRecord(sceneId, id));
            const auto holdsIt = [&](const auto& entry) { return entry.second.contains(id); };
            if (animal ? HoldsAnimal(animal->animalType)
                       : SaveDataHelper::IsNormalID(id) && std::ranges::any_of(ItemData, holdsIt))
                defaults.Remove(sceneId, id, false);
        }
        AddSceneData(sceneId, defaults);
    }

    for (const auto& [type, place] : defaults.AnimalData) {
        if (HoldsAnimal(type)) continue;
        Log::Info("Savedata does not possess native animal {}", EnumName(type));
        AnimalData.erase(type);
        if (place.CurrentSceneID == DockLocationId)
            AddToDock(type, defaults);
        else if (const auto record = defaults.FindRecord(place.CurrentSceneID, place.UniqueDataID))
            AddOrphinData(record);
    }
}
