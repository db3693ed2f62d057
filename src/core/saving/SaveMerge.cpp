#include "core/saving/SaveDatabase.h"

#include "engine/data/Json.h"

#include <set>
#include <unordered_set>

// Another app of the family may have written the file since this one last read or wrote it. Before this app writes,
// what the other changed is taken into this document part by part: a part that only the other changed comes from the
// other, and one that this app changed stays this app's. The parts are the locations, and within a location that both
// changed, each thing that stands at its root with all that it holds; the characters' places, the orphans, the saved
// games and the days of each game.

namespace {

using Node = SaveDatabase::Node;
using Image = std::optional<std::string>;

template <class T> Image ImageOf(const T* value) {
    return value ? Image(Json::WriteValue(*value)) : std::nullopt;
}

/// A record as the merge compares it. How a carried thing lies follows its holder's pose, and the slot in which a
/// character sits in the dock is where the dock of the app that wrote last showed it: neither is a change that anyone
/// made, and a copy that differs only there never wins over what the other app did with the thing.
Image ComparedImage(const std::shared_ptr<SaveData>& record, bool isCarried) {
    Data written = Encode(record);
    if (isCarried) {
        written.Remove("Position");
        written.Remove("LocalPosition");
    }
    if (SaveDatabase::CharacterTypeOf(record.get())) written.Remove("lastDockPosition");
    return Json::Write(written);
}

enum class Side { Ours, Theirs };

/// Ours, unless this app left the part as it was. A part that the other has lost while this app left it alone is
/// lost here too, where `theirsMayDrop`; otherwise it stays.
Side Choose(const Image& base, const Image& ours, const Image& theirs, bool theirsMayDrop,
            SaveDatabase::SiblingChanges& changes, const std::function<std::string()>& part) {
    if (ours == base) {
        if (!theirs && !theirsMayDrop) return Side::Ours;
        if (theirs != base) ++changes.taken;
        return Side::Theirs;
    }
    if (theirs != base && theirs != ours) changes.clashes.push_back(part());
    return Side::Ours;
}

/// One side's copy of a location: its tree and its records.
struct Location {
    const int sceneId;
    const Node root;
    const RecordMap& records;
    /// The characters who live in the dock.
    std::unordered_set<std::string> residents;
    /// The records that no node of the tree names.
    RecordMap loose;

    Location(const SaveDatabase& database, int sceneId)
        : sceneId(sceneId), root(database.GetSceneHierarchyData(sceneId)), records(RecordsOf(database, sceneId)) {
        for (const auto& [type, place] : database.AnimalData)
            if (place.CurrentSceneID == DockLocationId) residents.insert(place.UniqueDataID);
        RecordMap named;
        if (root) HierarchyHelper::GetSaveDataFromHierarchy(root, records, named);
        for (const auto& [id, record] : records)
            if (!named.contains(id)) loose[id] = record;
    }

    static const RecordMap& RecordsOf(const SaveDatabase& database, int sceneId) {
        static const RecordMap none;
        const RecordMap* found = database.GetSceneItemData(sceneId);
        return found ? *found : none;
    }

    bool IsDock() const { return sceneId == DockLocationId; }

    /// A thing with all that it holds. Where a character stands in the dock, and so where what it holds is in the
    /// world, is where the dock was in the view of the app that wrote last, and how a character holds a thing follows
    /// its pose: those are no changes that anyone made. A character who only visits the dock has its record at home,
    /// where the home's copy holds it.
    Image ImageOf(const HierarchyData::Child& child, bool isCarried) const {
        std::string image = fmt::format("{}|{}", Json::WriteValue(child.node), child.areaIndex);
        const std::function<void(const HierarchyData&, bool)> add = [&](const HierarchyData& node, bool carried) {
            if (const Image own = RecordImageOf(node.dataId, carried)) image += "|" + *own;
            for (const auto& held : node.Children()) add(*held.node, carried || IsCharacter(node.dataId));
        };
        add(*child.node, isCarried);
        return image;
    }
    Image RecordImageOf(const std::string& id, bool isCarried) const {
        const auto* record = records.Find(id);
        if (!record || !*record) return std::nullopt;
        const bool animal = SaveDatabase::CharacterTypeOf(record->get()).has_value();
        if (IsDock() && animal && !residents.contains(id)) return std::nullopt;
        return ComparedImage(*record, isCarried);
    }
    bool IsCharacter(const std::string& id) const {
        const auto* record = records.Find(id);
        return record && SaveDatabase::CharacterTypeOf(record->get());
    }
    const HierarchyData::Child* ChildOf(const HierarchyData* holder, const std::string& id) const {
        if (!holder) return nullptr;
        for (const auto& child : holder->Children())
            if (child.node->dataId == id) return &child;
        return nullptr;
    }
};

/// Merges what two sides hold in one holder that both changed, down to the things that only one changed.
struct NodeMerge {
    const Location &was, &mine, &other;
    SaveDatabase::SiblingChanges& changes;
    RecordMap records;
    /// The record that goes with each node taken, from the side that the node comes from.
    std::unordered_map<const HierarchyData*, std::shared_ptr<SaveData>> recordOf;

    void Take(const Location& side, const Node& node) {
        HierarchyHelper::GetSaveDataFromHierarchy(node, side.records, records);
        const std::function<void(const HierarchyData&)> note = [&](const HierarchyData& taken) {
            if (const auto* record = side.records.Find(taken.dataId)) recordOf[&taken] = *record;
            for (const auto& held : taken.Children()) note(*held.node);
        };
        if (node) note(*node);
    }

    /// Both sides hold `id`; the node that the merge gives it.
    Node Merge(const HierarchyData* base, const HierarchyData& ours, const HierarchyData& theirs, bool isCarried) {
        Node merged = std::make_shared<HierarchyData>(ours);
        merged->children.emplace();
        const std::string& id = ours.dataId;
        const Side own = Choose(was.RecordImageOf(id, isCarried), mine.RecordImageOf(id, isCarried),
                                other.RecordImageOf(id, isCarried), true, changes,
                                [&] { return fmt::format("the record {} in {}", id, mine.sceneId); });
        if (const auto* record = (own == Side::Ours ? mine : other).records.Find(id)) {
            records[id] = *record;
            recordOf[merged.get()] = *record;
        }
        const bool carries = isCarried || mine.IsCharacter(id);

        std::vector<std::pair<Side, std::string>> kept;
        for (const auto& child : ours.Children()) {
            const std::string& childId = child.node->dataId;
            const auto* before = was.ChildOf(base, childId);
            const auto* there = other.ChildOf(&theirs, childId);
            const Image b = before ? was.ImageOf(*before, carries) : std::nullopt;
            const Image o = mine.ImageOf(child, carries);
            const Image t = there ? other.ImageOf(*there, carries) : std::nullopt;
            if (o != b && t && t != b && t != o && there->areaIndex == child.areaIndex) {
                // Both changed what this one holds: each keeps its own changes within it.
                HierarchyData::Child both = child;
                both.node = Merge(before ? before->node.get() : nullptr, *child.node, *there->node, carries);
                merged->children->push_back(std::move(both));
                continue;
            }
            const Side side =
                Choose(b, o, t, true, changes, [&] { return fmt::format("{} in {}", childId, mine.sceneId); });
            if (side == Side::Ours) {
                merged->children->push_back(child);
                Take(mine, child.node);
            } else if (there) {
                merged->children->push_back(*there);
                Take(other, there->node);
            }
        }
        // What only the other holds, after what comes before it there.
        std::string previous;
        for (const auto& child : theirs.Children()) {
            const std::string& childId = child.node->dataId;
            if (mine.ChildOf(&ours, childId)) {
                previous = childId;
                continue;
            }
            const auto* before = was.ChildOf(base, childId);
            const Image b = before ? was.ImageOf(*before, carries) : std::nullopt;
            if (Choose(b, std::nullopt, other.ImageOf(child, carries), true, changes,
                       [&] { return fmt::format("{} in {}", childId, mine.sceneId); }) == Side::Theirs) {
                auto& list = *merged->children;
                const auto after =
                    std::ranges::find_if(list, [&](const auto& entry) { return entry.node->dataId == previous; });
                list.insert(after == list.end() ? (previous.empty() ? list.begin() : list.end()) : std::next(after),
                            child);
                Take(other, child.node);
            }
            previous = childId;
        }
        return merged;
    }
};

/// The keys of all three, in the order of ours, then of theirs, then of the base.
template <class Map> std::vector<typename Map::key_type> AllKeys(const Map* base, const Map* ours, const Map* theirs) {
    std::vector<typename Map::key_type> keys;
    std::set<typename Map::key_type> seen;
    for (const Map* map : {ours, theirs, base})
        if (map)
            for (const auto& [key, value] : *map)
                if (seen.insert(key).second) keys.push_back(key);
    return keys;
}

/// Merges a map whose entries are parts of their own, into `ours`.
template <class Map>
void MergeEntries(std::string_view what, const Map& base, Map& ours, Map& theirs,
                  SaveDatabase::SiblingChanges& changes) {
    for (const auto& key : AllKeys(&base, &ours, &theirs)) {
        const Side side = Choose(ImageOf(base.Find(key)), ImageOf(ours.Find(key)), ImageOf(theirs.Find(key)), true,
                                 changes, [&] { return fmt::format("{} {}", what, EnumName(key)); });
        if (side == Side::Ours) continue;
        if (auto* value = theirs.Find(key))
            ours[key] = std::move(*value);
        else
            ours.erase(key);
    }
    ours.unread = theirs.unread;
}

/// Where one side has each thing, whichever location or list it is in: what the merge of the parts that hold it must
/// never lose.
class Whereabouts {
public:
    struct Place {
        int sceneId = 0;
        /// Empty at the root.
        std::string holder;
        int areaIndex = 0;
        /// The area of the root in which its outermost holder stands.
        int rootArea = 0;
        /// The one before it in its holder; empty for the first.
        std::string previous;
        Node node;
        std::shared_ptr<SaveData> record;
        /// Where the record is filed: a character visiting the dock has its record at home.
        int recordSceneId = 0;
        /// In a character's hands, where its pose says how it lies.
        bool isCarried = false;
        /// The game whose orphan it is, for one that waits to go home.
        std::string orphanOf;
    };

    explicit Whereabouts(const SaveDatabase& side) {
        for (const auto& [type, place] : side.AnimalData)
            if (place.CurrentSceneID == DockLocationId) residents.insert(place.UniqueDataID);
        for (const auto& [sceneId, root] : side.HierarchyData)
            if (root) Walk(side, sceneId, *root, *root, 0, false);
        for (const auto& [game, orphans] : side.OrphanItems)
            for (const auto& orphan : orphans)
                if (orphan)
                    Add(Key(orphan->UniqueId, orphan->LocationId),
                        {.sceneId = orphan->LocationId, .record = orphan, .orphanOf = game});
    }

    /// A static id names one thing only within its location.
    static std::string Key(const std::string& id, int sceneId) {
        return SaveDataHelper::IsStaticID(id) ? fmt::format("{}/{}", sceneId, id) : id;
    }

    const Place* Find(const std::string& key) const {
        const auto found = places.find(key);
        return found == places.end() ? nullptr : &found->second;
    }
    /// Each holder before what it holds, and the orphans after.
    const std::vector<std::string>& Keys() const { return order; }

    /// What holds it, in every place where the side has it.
    std::string HoldersOf(const std::string& key) const {
        std::string image;
        for (auto [at, end] = all.equal_range(key); at != end; ++at) {
            const Place& place = *at->second;
            image += fmt::format("{}|{}|{}|{};", place.sceneId, place.holder, place.areaIndex, place.orphanOf);
        }
        return image;
    }
    Image RecordOf(const std::string& key) const {
        const Place* place = Find(key);
        if (!place || !place->record) return std::nullopt;
        return ComparedImage(place->record, place->isCarried);
    }

private:
    void Walk(const SaveDatabase& side, int sceneId, const HierarchyData& root, const HierarchyData& holder,
              int rootArea, bool isCarried) {
        std::string previous;
        for (const auto& child : holder.Children()) {
            const std::string& id = child.node->dataId;
            const int area = &holder == &root ? child.areaIndex : rootArea;
            auto [record, recordSceneId] = Filed(side, sceneId, id);
            const bool isCharacter = SaveDatabase::CharacterTypeOf(record.get()).has_value();
            // A visitor in the dock, with all that it holds, is where its home has it. A node without a record is
            // nothing that a location can build.
            if (sceneId == DockLocationId && isCharacter && !residents.contains(id)) continue;
            if (record)
                Add(Key(id, sceneId), {.sceneId = sceneId,
                                       .holder = &holder == &root ? std::string() : holder.dataId,
                                       .areaIndex = child.areaIndex,
                                       .rootArea = area,
                                       .previous = previous,
                                       .node = child.node,
                                       .record = std::move(record),
                                       .recordSceneId = recordSceneId,
                                       .isCarried = isCarried});
            Walk(side, sceneId, root, *child.node, area, isCarried || isCharacter);
            previous = id;
        }
    }
    static std::pair<std::shared_ptr<SaveData>, int> Filed(const SaveDatabase& side, int sceneId,
                                                           const std::string& id) {
        if (const RecordMap* records = side.GetSceneItemData(sceneId))
            if (const auto* record = records->Find(id)) return {*record, sceneId};
        if (SaveDataHelper::IsStaticID(id)) return {nullptr, sceneId};
        for (const auto& [elsewhere, records] : side.ItemData)
            if (const auto* record = records.Find(id)) return {*record, elsewhere};
        return {nullptr, sceneId};
    }
    void Add(const std::string& key, const Place& place) {
        auto [at, isNew] = places.try_emplace(key, place);
        if (isNew) order.push_back(key);
        all.emplace(key, &at->second);
    }

    std::unordered_set<std::string> residents;
    std::unordered_map<std::string, Place> places;
    std::unordered_multimap<std::string, const Place*> all;
    std::vector<std::string> order;
};

/// Puts a thing back where a side has it: in the holder that it was in, or, where that is gone, on the floor where
/// the holder stood.
void Restore(SaveDatabase& database, const Whereabouts::Place& place) {
    if (!place.orphanOf.empty()) {
        database.OrphanItems[place.orphanOf].push_back(place.record);
        return;
    }
    const Node root = database.GetSceneHierarchyData(place.sceneId);
    if (!root) {
        database.AddOrphinData(place.record);
        return;
    }
    const std::string& id = place.node->dataId;
    auto& filed = database.ItemData[place.recordSceneId][id];
    if (!filed) filed = place.record;
    // A node that is there without its record needs only that.
    if (HierarchyHelper::GetHierarchyFromId(root, id)) return;
    Node holder = place.holder.empty() ? root : HierarchyHelper::GetHierarchyFromId(root, place.holder);
    int area = place.areaIndex;
    if (!holder) {
        holder = root;
        area = place.rootArea;
    }
    auto& children = holder->children ? *holder->children : holder->children.emplace();
    auto at = children.begin();
    if (!place.previous.empty()) {
        const auto found =
            std::ranges::find_if(children, [&](const auto& child) { return child.node->dataId == place.previous; });
        at = found == children.end() ? children.end() : std::next(found);
    }
    // What it held is put back on its own, where it is missing too.
    const Node node = std::make_shared<HierarchyData>(*place.node);
    node->children = std::vector<HierarchyData::Child>();
    children.insert(at, {node, area});
}

/// The parts of a merge each keep their own changes, but a thing that moved from one part to another in one app, and
/// stands in its old part in the other's copy, can fall between them. Whatever either side still has is in the
/// merge, where the side that moved it has it; one that a side took away is gone where the other left it alone.
void KeepWhatTheMergeLost(SaveDatabase& merged, const Whereabouts& was, const Whereabouts& mine,
                          const Whereabouts& other, SaveDatabase::SiblingChanges& changes) {
    const Whereabouts now(merged);
    std::unordered_set<std::string> done;
    for (const Whereabouts* side : {&mine, &other})
        for (const std::string& key : side->Keys()) {
            if (now.Find(key) || !done.insert(key).second) continue;
            const Whereabouts::Place* const ours = mine.Find(key);
            const Whereabouts::Place* const theirs = other.Find(key);
            const bool isNew = !was.Find(key);
            const auto moved = [&](const Whereabouts& in) { return isNew || in.HoldersOf(key) != was.HoldersOf(key); };
            const auto changed = [&](const Whereabouts& in) { return isNew || in.RecordOf(key) != was.RecordOf(key); };
            const Whereabouts::Place* from = nullptr;
            if (ours && theirs)
                from = (moved(other) && !moved(mine)) || (!moved(mine) && changed(other) && !changed(mine)) ? theirs
                                                                                                            : ours;
            else if (ours && (moved(mine) || changed(mine)))
                from = ours;
            else if (theirs && (moved(other) || changed(other)))
                from = theirs;
            if (!from) continue;
            changes.kept.push_back(from->record->UniqueId);
            Restore(merged, *from);
        }
}

/// Takes each node of that id out of the tree, and puts what it held where it stood.
void StepOut(HierarchyData& holder, const std::string& id) {
    if (!holder.children) return;
    auto& children = *holder.children;
    for (size_t i = 0; i < children.size();) {
        if (children[i].node->dataId != id) {
            StepOut(*children[i].node, id);
            ++i;
            continue;
        }
        const HierarchyData::Child leaving = children[i];
        std::vector<HierarchyData::Child> held;
        for (const auto& child : leaving.node->Children()) held.push_back({child.node, leaving.areaIndex});
        children.erase(children.begin() + std::ptrdiff_t(i));
        children.insert(children.begin() + std::ptrdiff_t(i), held.begin(), held.end());
    }
}

} // namespace

SaveDatabase::SiblingChanges SaveDatabase::TakeChangesOfSibling(const SaveDatabase& base, SaveDatabase&& theirs) {
    SiblingChanges changes;
    const Whereabouts was(base), mine(*this), other(theirs);
    std::set<int> locations;
    for (const SaveDatabase* side :
         {&base, static_cast<const SaveDatabase*>(this), static_cast<const SaveDatabase*>(&theirs)}) {
        for (const auto& [sceneId, records] : side->ItemData) locations.insert(sceneId);
        for (const auto& [sceneId, root] : side->HierarchyData) locations.insert(sceneId);
    }
    for (const int sceneId : locations) {
        const auto image = [&](const SaveDatabase& side) -> Image {
            const RecordMap* records = side.GetSceneItemData(sceneId);
            const Node root = side.GetSceneHierarchyData(sceneId);
            if (!records && !root) return std::nullopt;
            return fmt::format("{}|{}", ImageOf(records).value_or("none"), ImageOf(&root).value_or("none"));
        };
        const Image was = image(base), mine = image(*this), other = image(theirs);
        SiblingChanges whole;
        const Side side = Choose(was, mine, other, false, whole, [] { return std::string(); });
        if (whole.clashes.empty()) {
            changes.taken += whole.taken;
            if (side == Side::Ours) continue;
            ItemData.erase(sceneId);
            HierarchyData.erase(sceneId);
            if (auto* records = theirs.ItemData.Find(sceneId)) ItemData[sceneId] = std::move(*records);
            if (auto* root = theirs.HierarchyData.Find(sceneId)) HierarchyData[sceneId] = *root;
            continue;
        }
        MergeLocation(sceneId, base, theirs, changes);
    }
    MergeEntries("the place of", base.AnimalData, AnimalData, theirs.AnimalData, changes);
    MergeEntries("the time of day of", base.DayNightData, DayNightData, theirs.DayNightData, changes);
    ItemData.unread = theirs.ItemData.unread;

    // The orphans of each game, one by one.
    for (const std::string& game : AllKeys(&base.OrphanItems, &OrphanItems, &theirs.OrphanItems)) {
        const auto byId = [&](const SaveDatabase& side) {
            RecordMap found;
            if (const RecordList* list = side.OrphanItems.Find(game))
                for (const auto& orphan : *list) found[orphan->UniqueId] = orphan;
            return found;
        };
        const RecordMap was = byId(base), other = byId(theirs);
        RecordMap mine = byId(*this);
        RecordList merged;
        for (const auto& id : AllKeys(&was, &mine, &other)) {
            const Side side = Choose(ImageOf(was.Find(id)), ImageOf(mine.Find(id)), ImageOf(other.Find(id)), true,
                                     changes, [&] { return fmt::format("the orphan {}", id); });
            if (const auto* record = (side == Side::Ours ? mine : other).Find(id)) merged.push_back(*record);
        }
        if (merged.empty() && !OrphanItems.contains(game) && !theirs.OrphanItems.contains(game)) continue;
        OrphanItems[game] = std::move(merged);
    }
    OrphanItems.unread = theirs.OrphanItems.unread;

    // The games that have data.
    std::vector<std::string> games;
    const std::vector<std::string>* const sides[] = {&SavedGames, &theirs.SavedGames, &base.SavedGames};
    for (const std::vector<std::string>* side : sides)
        for (const std::string& game : *side) {
            if (Contains(games, game)) continue;
            const auto has = [&](const std::vector<std::string>& list) {
                return Contains(list, game) ? Image("") : std::nullopt;
            };
            if (Choose(has(base.SavedGames), has(SavedGames), has(theirs.SavedGames), true, changes,
                       [&] { return fmt::format("the saved game {}", game); }) == Side::Ours
                    ? Contains(SavedGames, game)
                    : Contains(theirs.SavedGames, game))
                games.push_back(game);
        }
    SavedGames = std::move(games);

    // Each app stamps its own game's version; the other's stay.
    if (theirs.signature.gameDataVersionDictionary) {
        auto& versions = signature.gameDataVersionDictionary ? *signature.gameDataVersionDictionary
                                                             : signature.gameDataVersionDictionary.emplace();
        for (const auto& [game, version] : *theirs.signature.gameDataVersionDictionary)
            versions[game] = std::max(versions[game], version);
    }
    signature.dataVersionNo = std::max(signature.dataVersionNo, theirs.signature.dataVersionNo);
    unknownMembers = std::move(theirs.unknownMembers);
    KeepWhatTheMergeLost(*this, was, mine, other, changes);
    RegisterAnimalsWhereTheyAre();
    KeepEachCharacterOnce();
    return changes;
}

/// Two apps that each began a world, on a folder that had none or before one had saved its game into it, have each
/// put there the characters that the family has once. The merge keeps the one that the registry names; the other
/// steps out of the world, and what it held stays where it stood.
void SaveDatabase::KeepEachCharacterOnce() {
    std::vector<std::pair<int, std::string>> doubles;
    for (const auto& [sceneId, records] : ItemData)
        for (const auto& [id, record] : records)
            if (const std::optional<AnimalType> type = CharacterTypeOf(record.get())) {
                const auto* entry = AnimalData.Find(*type);
                if (entry && entry->UniqueDataID != id && HasAnimal(*type)) doubles.emplace_back(sceneId, id);
            }
    for (const auto& [sceneId, id] : doubles) {
        Log::Warning("SaveDatabase: a second {} leaves location {}, and what it held stays there.", id, sceneId);
        ItemData[sceneId].erase(id);
        for (const auto& [treeId, root] : HierarchyData)
            if (root) StepOut(*root, id);
    }
}

void SaveDatabase::MergeLocation(int sceneId, const SaveDatabase& base, const SaveDatabase& theirs,
                                 SiblingChanges& changes) {
    const Location was(base, sceneId), other(theirs, sceneId);
    const Location mine(*this, sceneId);
    if (!mine.root || !other.root) return;
    NodeMerge merge{was, mine, other, changes, {}};
    const Node merged = merge.Merge(was.root.get(), *mine.root, *other.root, mine.IsDock());
    RecordMap records = std::move(merge.records);
    for (const auto& id : AllKeys(&was.loose, &mine.loose, &other.loose)) {
        if (records.contains(id)) continue;
        const auto image = [&](const Location& side) -> Image {
            const auto* record = side.loose.Find(id);
            return record ? Image(Json::WriteValue(*record)) : std::nullopt;
        };
        const Side side = Choose(image(was), image(mine), image(other), true, changes,
                                 [&] { return fmt::format("the record {} in {}", id, sceneId); });
        if (const auto* record = (side == Side::Ours ? mine.loose : other.loose).Find(id)) records[id] = *record;
    }
    // Taken from two sides, one thing may stand twice: the first place holds.
    std::unordered_set<std::string> seen;
    const std::function<void(::HierarchyData&)> dedupe = [&](::HierarchyData& node) {
        if (!node.children) return;
        std::erase_if(*node.children,
                      [&](const ::HierarchyData::Child& child) { return !seen.insert(child.node->dataId).second; });
        for (auto& child : *node.children) dedupe(*child.node);
    };
    seen.insert(merged->dataId);
    dedupe(*merged);
    // Each record is the one of the place that holds: the copy of a place that gave way would name another holder.
    const std::function<void(const ::HierarchyData&)> match = [&](const ::HierarchyData& node) {
        for (const auto& child : node.Children()) {
            if (const auto found = merge.recordOf.find(child.node.get()); found != merge.recordOf.end())
                if (auto* record = records.Find(child.node->dataId)) *record = found->second;
            match(*child.node);
        }
    };
    match(*merged);
    HierarchyData[sceneId] = merged;
    ItemData[sceneId] = std::move(records);
}
