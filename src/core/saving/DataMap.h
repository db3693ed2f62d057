#pragma once

#include "core/saving/records/HierarchyData.h"

/// One step from a holder to what it holds.
struct DataMapNode {
    std::string objectId;
    int objectAreaId = 0;

    bool operator==(const DataMapNode&) const = default;
};

/// For each item of a tree, the path from the root down to the area that holds it.
class DataMap {
public:
    using Path = std::vector<DataMapNode>;

    DataMap() = default;
    /// Throws when an item is in the tree twice.
    explicit DataMap(const std::shared_ptr<HierarchyData>& root);

    /// Null for an id that is no item of the tree.
    const Path* Get(const std::string& uniqueId) const;

private:
    void TraceDown(const HierarchyData& node, Path& path);

    std::unordered_map<std::string, Path> dataMap;
};
