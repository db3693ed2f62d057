#pragma once

#include "engine/data/Type.h"

#include <span>

/// A node of a location's saved tree: an object, and what each of its holding areas holds.
struct HierarchyData {
    struct Child {
        static void Describe(Type<Child>& type);

        std::shared_ptr<HierarchyData> node;
        int areaIndex = 0;
        /// What a newer app wrote that this one does not know, to be written back.
        UnknownMembers unknownMembers;
    };

    static void Describe(Type<HierarchyData>& type);
    static std::shared_ptr<HierarchyData> Make(std::string dataId);
    ~HierarchyData();

    /// Empty when there is no list.
    std::span<const Child> Children() const;
    void AddChild(std::shared_ptr<HierarchyData> node, int areaIndex);

    /// The object's unique id; for a root, the digits of the location id.
    std::string dataId;
    /// In the order in which they enter their areas. The file tells no list from an empty one.
    std::optional<std::vector<Child>> children;
    /// What a newer app wrote that this one does not know, to be written back.
    UnknownMembers unknownMembers;
};
