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

enum class Side { Ours, Theirs };

/// Ours, unless this app left the part as it was. A part that the other has lost while this app left it alone is
/// lost here too, where `theirsMayDrop`; otherwise it stays.
Side Choose(const Image& base, const Image& ours, const Image& theirs, bool theirsMayDrop,
            SaveDatabase::SiblingChanges& changes) {
    if (ours == base) {
        if (!theirs && !theirsMayDrop) return Side::Ours;
        if (theirs != base) ++changes.taken;
        return Side::Theirs;
    }
    if (theirs != base && theirs != ours) ++changes.clashes;
    return Side::Ours;
}

/// A thing at the root of a location, with all that it holds.
struct Standing {
    HierarchyData::Child child;
    RecordMap records;
};

struct Location {
    const Node root;
    const RecordMap* records = nullptr;
    OrderedMap<std::string, Standing> standing;
    /// The records that no node of the tree names.
    RecordMap loose;

    Location(const SaveDatabase& database, int sceneId)
        : root(database.GetSceneHierarchyData(sceneId)), records(database.GetSceneItemData(sceneId)) {
        static const RecordMap none;
        const RecordMap& all = records ? *records : none;
        std::unordered_set<std::string> named;
        for (const auto& child : root ? root->Children() : std::span<const HierarchyData::Child>()) {
            Standing& entry = standing[child.node->dataId];
            entry.child = child;
            HierarchyHelper::GetSaveDataFromHierarchy(child.node, all, entry.records);
            for (const auto& [id, record] : entry.records) named.insert(id);
        }
        for (const auto& [id, record] : all)
            if (!named.contains(id)) loose[id] = record;
    }

    Image ImageOf(const std::string& id) const {
        const Standing* entry = standing.Find(id);
        if (!entry) return std::nullopt;
        return fmt::format("{}|{}|{}", Json::WriteValue(entry->child.node), entry->child.areaIndex,
                           Json::WriteValue(entry->records));
    }
    Image LooseImageOf(const std::string& id) const {
        const auto* record = loose.Find(id);
        return record ? Image(Json::WriteValue(*record)) : std::nullopt;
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
void MergeEntries(const Map& base, Map& ours, Map& theirs, SaveDatabase::SiblingChanges& changes) {
    for (const auto& key : AllKeys(&base, &ours, &theirs)) {
        const Side side =
            Choose(ImageOf(base.Find(key)), ImageOf(ours.Find(key)), ImageOf(theirs.Find(key)), true, changes);
        if (side == Side::Ours) continue;
        if (auto* value = theirs.Find(key))
            ours[key] = std::move(*value);
        else
            ours.erase(key);
    }
    ours.unread = theirs.unread;
}

} // namespace

SaveDatabase::SiblingChanges SaveDatabase::TakeChangesOfSibling(const SaveDatabase& base, SaveDatabase&& theirs) {
    SiblingChanges changes;
    std::set<int> locations;
    for (const SaveDatabase* side : {&base, static_cast<const SaveDatabase*>(this), static_cast<const SaveDatabase*>(&theirs)}) {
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
        const Side side = Choose(was, mine, other, false, whole);
        if (whole.clashes == 0) {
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
    MergeEntries(base.AnimalData, AnimalData, theirs.AnimalData, changes);
    MergeEntries(base.DayNightData, DayNightData, theirs.DayNightData, changes);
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
            const Side side =
                Choose(ImageOf(was.Find(id)), ImageOf(mine.Find(id)), ImageOf(other.Find(id)), true, changes);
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
            if (Choose(has(base.SavedGames), has(SavedGames), has(theirs.SavedGames), true, changes) == Side::Ours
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
    RegisterAnimalsWhereTheyAre();
    return changes;
}

void SaveDatabase::MergeLocation(int sceneId, const SaveDatabase& base, const SaveDatabase& theirs,
                                 SiblingChanges& changes) {
    const Location was(base, sceneId), other(theirs, sceneId);
    const Location mine(*this, sceneId);
    std::vector<std::pair<Side, std::string>> kept;
    for (const auto& [id, entry] : mine.standing) {
        const Side side = Choose(was.ImageOf(id), mine.ImageOf(id), other.ImageOf(id), true, changes);
        if (side == Side::Ours || other.standing.contains(id)) kept.emplace_back(side, id);
    }
    // What only the other has, after what comes before it there.
    std::string previous;
    for (const auto& [id, entry] : other.standing) {
        if (mine.standing.contains(id)) {
            previous = id;
            continue;
        }
        if (Choose(was.ImageOf(id), std::nullopt, other.ImageOf(id), true, changes) == Side::Theirs) {
            const auto after = std::ranges::find(kept, previous, &std::pair<Side, std::string>::second);
            kept.insert(after == kept.end() ? (previous.empty() ? kept.begin() : kept.end()) : std::next(after),
                        {Side::Theirs, id});
        }
        previous = id;
    }

    const Node root = mine.root ? mine.root : other.root;
    const Node merged = std::make_shared<::HierarchyData>(*root);
    merged->children.emplace();
    RecordMap records;
    for (const auto& [side, id] : kept) {
        const Standing& entry = (side == Side::Ours ? mine : other).standing.at(id);
        // Taken from two sides, one thing may stand twice: the first place holds.
        if (records.contains(id)) continue;
        merged->children->push_back(entry.child);
        for (const auto& [heldId, record] : entry.records)
            if (!records.contains(heldId)) records[heldId] = record;
    }
    for (const auto& id : AllKeys(&was.loose, &mine.loose, &other.loose)) {
        if (records.contains(id)) continue;
        const Side side = Choose(was.LooseImageOf(id), mine.LooseImageOf(id), other.LooseImageOf(id), true, changes);
        if (const auto* record = (side == Side::Ours ? mine.loose : other.loose).Find(id)) records[id] = *record;
    }
    for (const auto& [id, record] : records) HierarchyHelper::RemoveDuplicateItemFromHierarchy(merged, id);
    HierarchyData[sceneId] = merged;
    ItemData[sceneId] = std::move(records);
}
