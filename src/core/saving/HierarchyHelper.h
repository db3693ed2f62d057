#pragma once

#include "core/saving/records/HierarchyData.h"
#include "core/saving/records/SaveData.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/RefSet.h"

class SaveableObject;

using RecordList = std::vector<std::shared_ptr<SaveData>>;
/// By unique id.
using RecordMap = OrderedMap<std::string, std::shared_ptr<SaveData>>;

/// Makes and edits saved trees. A null tree is an empty one.
class HierarchyHelper {
public:
    using Node = std::shared_ptr<HierarchyData>;

    /// The tree of a live object. Its records are appended, each before those of what it holds; so is every object
    /// that it holds, at any depth, to `walked` when it is given.
    static Node SaveHierarchy(Ref<SaveableObject> root, RecordList& records, RefSet* walked = nullptr);

    static Node GetHierarchyFromId(const Node& root, std::string_view id);
    /// Copies the records of a subtree. A character's record that `into` already has is kept.
    static void GetSaveDataFromHierarchy(const Node& node, const RecordMap& from, RecordMap& into);
    /// Puts `replacement` in the place of every node of that id below the root.
    static void UpdateItemFromHierarchy(const Node& root, std::string_view id, const Node& replacement);
    /// Keeps the first node of that id, looking at each node's children before theirs.
    static void RemoveDuplicateItemFromHierarchy(const Node& root, std::string_view id);
    /// Removes the first node of that id with its record. What it holds goes too, or moves to its holder's first area.
    static bool RemoveItemFromHierarchy(const Node& root, const std::string& id, RecordMap& records,
                                        bool removeChildren);
    static void RemoveChildItemData(const Node& node, RecordMap& records);
};
