/*
 * Builds a tree of nodes and a flat list of records from live objects, and edits such trees by id.
 * Nodes carry ids and area indexes, while the records lie apart, keyed by the same ids, so an edit
 * that drops a node for good has to drop its record too. Nodes are shared pointers, and the edits
 * change the given tree in place.
 */
#include "core/saving/HierarchyHelper.h"

#include "content/characters/AnimalSaveData.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/objects/SaveableObject.h"

namespace {

// The flag is shared by the whole recursion, and a node's full child list is filtered before any
// child is entered. If the root holds A and X, and A holds another X, the root's X is kept and the
// one in A goes, with all that it holds. The root's own id is not tested.
void RemoveDuplicates(HierarchyData& node, std::string_view id, bool& foundFirstItem) {
    if (!node.children) return;
    std::erase_if(*node.children, [&](const HierarchyData::Child& child) {
        if (child.node->dataId != id || !std::exchange(foundFirstItem, true)) return false;
        Log::Error("Deleting hierarchy of duplicate child with id {}, note that this should not happen but is done to "
                   "prevent breaking the game in case of duplicate objects in savedata.",
                   id);
        return true;
    });
    for (const auto& child : *node.children) RemoveDuplicates(*child.node, id, foundFirstItem);
}

void KeepUnknown(const UnknownMembers& from, UnknownMembers& into) {
    // Nothing is merged: unknown members that the new record already has win over the old ones.
    if (into.IsEmpty()) into = from;
}

/// What a newer app wrote into the record that an object was built from goes on into the object's new record, and
/// into the values of it that the object makes anew at each save.
void KeepUnknownMembers(const SaveData& from, SaveData& into) {
    // Equal dynamic types are what make the static_cast below valid: when `from` is an
    // ItemSaveData, so is `into`.
    if (&from == &into || from.UniqueId != into.UniqueId || typeid(from) != typeid(into)) return;
    KeepUnknown(from.unknownMembers, into.unknownMembers);
    if (const auto* item = dynamic_cast<const ItemSaveData*>(&from)) {
        auto& made = static_cast<ItemSaveData&>(into);
        KeepUnknown(item->Position.unknownMembers, made.Position.unknownMembers);
        KeepUnknown(item->EffectSaveData.unknownMembers, made.EffectSaveData.unknownMembers);
        if (item->LocalPosition && made.LocalPosition && item->LocalPosition != made.LocalPosition)
            KeepUnknown(item->LocalPosition->unknownMembers, made.LocalPosition->unknownMembers);
    }
}

} // namespace

HierarchyHelper::Node HierarchyHelper::SaveHierarchy(Ref<SaveableObject> root, RecordList& records, RefSet* walked) {
    // An object that cannot describe itself keeps the record that it was built from, and costs nothing else its save.
    if (root->MarkedForSaving() && !Guard(root, [&] { records.push_back(root->GetSaveDataChecked()); }))
        records.push_back(root->OwnRecord());
    else if (root->MarkedForSaving())
        KeepUnknownMembers(*root->OwnRecord(), *records.back());

    Node node = root->FreshNode();
    const auto areas = root->GetSaveableAreas();
    // The index counts areas, not objects: two objects in the third area are both added with 2. An
    // object not marked for saving adds no record, yet still gets a node, and what it holds is
    // still walked.
    for (int index = 0; index < Count(areas); ++index)
        for (const Ref<SaveableObject>& held : areas[index]->PossessedObjects()) {
            if (!held) continue;
            if (walked) walked->Add(held);
            node->AddChild(SaveHierarchy(held, records, walked), index);
        }
    return node;
}

// Tests a node before its children and returns the tree's own node, not a copy, so changes to the
// result show in the tree.
HierarchyHelper::Node HierarchyHelper::GetHierarchyFromId(const Node& root, std::string_view id) {
    if (!root || root->dataId == id) return root;
    for (const auto& child : root->Children())
        if (Node found = GetHierarchyFromId(child.node, id)) return found;
    return nullptr;
}

void HierarchyHelper::GetSaveDataFromHierarchy(const Node& node, const RecordMap& from, RecordMap& into) {
    if (!node) return;
    if (const auto* record = from.Find(node->dataId)) {
        auto& place = into[node->dataId];
        // A new place holds null, which the cast answers with null, so it is filled; a place with
        // any record but an animal's is overwritten. An id without a record in `from` skips only
        // itself, not its children.
        if (!dynamic_cast<AnimalSaveData*>(place.get())) place = *record;
    }
    for (const auto& child : node->Children()) GetSaveDataFromHierarchy(child.node, from, into);
}

void HierarchyHelper::UpdateItemFromHierarchy(const Node& root, std::string_view id, const Node& replacement) {
    if (!root || !root->children) return;
    for (auto& child : *root->children) {
        // A replaced child is not entered, so a replacement that holds the same id deeper down is
        // not put into itself.
        if (child.node->dataId == id)
            child.node = replacement;
        else
            UpdateItemFromHierarchy(child.node, id, replacement);
    }
}

void HierarchyHelper::RemoveDuplicateItemFromHierarchy(const Node& root, std::string_view id) {
    bool foundFirstItem = false;
    if (root) RemoveDuplicates(*root, id, foundFirstItem);
}

bool HierarchyHelper::RemoveItemFromHierarchy(const Node& root, const std::string& id, RecordMap& records,
                                              bool removeChildren) {
    if (!root || !root->children) return false;
    auto& children = *root->children;
    // Direct children are tried before deeper ones, and any_of stops at the first branch that
    // reports a removal, so one call removes at most one node.
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child.node->dataId == id; });
    if (found == children.end())
        return std::ranges::any_of(children, [&](const auto& child) {
            return RemoveItemFromHierarchy(child.node, id, records, removeChildren);
        });

    // Keeps the node alive past the erase, which drops the list's pointer and makes `found`
    // invalid.
    const Node removed = found->node;
    children.erase(found);
    if (removeChildren) {
        RemoveChildItemData(removed, records);
    } else {
        records.erase(removed->dataId);
        // By now `root` is the direct holder, as the recursion has come down to it. A child that
        // lay in area 3 of the removed node ends in area 0 here, and its record stays.
        for (const auto& child : removed->Children()) root->AddChild(child.node, 0);
    }
    return true;
}

void HierarchyHelper::RemoveChildItemData(const Node& node, RecordMap& records) {
    records.erase(node->dataId);
    for (const auto& child : node->Children()) RemoveChildItemData(child.node, records);
}
