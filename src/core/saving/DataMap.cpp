/*
 * Walks a saved tree once, depth first, and stores the path to each normal id, so that Get needs
 * no walk.
 */
#include "core/saving/DataMap.h"

#include "core/saving/records/SaveData.h"

DataMap::DataMap(const std::shared_ptr<HierarchyData>& root) {
    Path path;
    if (root) TraceDown(*root, path);
}

const DataMap::Path* DataMap::Get(const std::string& uniqueId) const {
    const auto found = dataMap.find(uniqueId);
    return found == dataMap.end() ? nullptr : &found->second;
}

void DataMap::TraceDown(const HierarchyData& node, Path& path) {
    if (SaveDataHelper::IsNormalID(node.dataId) && !dataMap.emplace(node.dataId, path).second)
        Fail("{} is in the default tree twice", node.dataId);
    for (const auto& child : node.Children()) {
        // The whole walk shares one path: the pop restores it for the next sibling, and the map
        // keeps copies.
        path.push_back({node.dataId, child.areaIndex});
        TraceDown(*child.node, path);
        path.pop_back();
    }
}
