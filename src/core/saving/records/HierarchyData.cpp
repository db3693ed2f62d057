/*
 * Builds, views and takes apart the tree that records which object holds which. Make gives a node
 * its id, AddChild appends a held node with the index of its area, and Children spares callers the
 * check for a missing list. Nodes are shared pointers, so one node can hang under several parents,
 * and the destructor has to respect that.
 */
#include "core/saving/records/HierarchyData.h"

void HierarchyData::Child::Describe(Type<Child>& type) {
    type.Optional("Key", &Child::node).Optional("Value", &Child::areaIndex).KeepsUnknownMembers(&Child::unknownMembers);
}

void HierarchyData::Describe(Type<HierarchyData>& type) {
    type.StoredAs("QZ.Oddmere.Core.HierarchyData")
        .Optional("dataId", &HierarchyData::dataId)
        .Optional("children", &HierarchyData::children)
        .KeepsUnknownMembers(&HierarchyData::unknownMembers);
}

std::shared_ptr<HierarchyData> HierarchyData::Make(std::string dataId) {
    auto node = std::make_shared<HierarchyData>();
    node->dataId = std::move(dataId);
    return node;
}

// Without recursion: references in a damaged file can chain nodes deeper than the stack reaches.
HierarchyData::~HierarchyData() {
    if (!children) return;
    // This node's own list serves as the stack of what is still to be freed.
    std::vector<Child>& pending = *children;
    while (!pending.empty()) {
        const std::shared_ptr<HierarchyData> node = std::move(pending.back().node);
        pending.pop_back();
        // A count of 1 is the local pointer alone. A node that something else still refers to
        // keeps its children, and a null node, with count 0, is skipped as well.
        if (node.use_count() != 1 || !node->children) continue;
        std::ranges::move(*node->children, std::back_inserter(pending));
        // Without a list, the node's own destructor returns at once when `node` goes out of scope,
        // so the depth of calls stays constant.
        node->children.reset();
    }
}

std::span<const HierarchyData::Child> HierarchyData::Children() const {
    // The span points into the vector, so an AddChild that makes it grow leaves the span dangling.
    return children ? std::span<const Child>(*children) : std::span<const Child>();
}

void HierarchyData::AddChild(std::shared_ptr<HierarchyData> node, int areaIndex) {
    if (!children) children.emplace();
    children->push_back({std::move(node), areaIndex});
}
