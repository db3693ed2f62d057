#pragma once

#include "core/saving/DataMap.h"
#include "core/saving/SaveDatabase.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/objects/Component.h"

#include <unordered_set>

class ActionAreaAttach;
class LocalSceneManager;
struct ItemSaveData;

/// Puts a location back as it was left. A node that makes no sense is logged and skipped, and the items that lose
/// their holder by that land on the floor.
class SceneBuilder : public Component, public IInitializeable {
public:
    static void Describe(Type<SceneBuilder>& type);

    void Initialize() override;
    void SetUpSceneFromDataBase(SaveDatabase& database);
    /// Offers an item to its place in the default data, or to the nearest holder of that place that is still there.
    bool ReturnOrphanToParent(Ref<ItemDraggable> orphan, bool toDefaultState);

private:
    /// What a rebuild works from.
    struct Source {
        SaveDatabase& database;
        const RecordMap& records;
    };

    void RemoveItemsOutOfSeason(const SaveDatabase::Node& root, RecordMap& records);
    /// `parent` is empty when the node's object could not be had.
    void SetUpHierarchy(Ref<SaveableObject> parent, const HierarchyData& node, const Source& source);
    Ref<SaveableObject> SetUpStatic(Ref<ActionAreaAttach> area, const std::string& id, const Source& source);
    Ref<SaveableObject> SetUpItem(Ref<SaveableObject> parent, Ref<ActionAreaAttach> area, const std::string& id,
                                  const Source& source);
    void SetUpDock(SaveDatabase& database);
    void SetUpOrphanItems(SaveDatabase& database);
    bool SetUpOrphan(const std::shared_ptr<ItemSaveData>& record);

    Ref<LocalSceneManager> localSceneManager;
    std::shared_ptr<const SaveDatabase> defaultDataCache;
    DataMap sceneDefaultDataMap;
    /// The items made in this rebuild.
    std::unordered_set<std::string> builtIds;
};
