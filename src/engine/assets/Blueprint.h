#pragma once

#include "engine/data/TypeInfo.h"

/// One node of the data format with everything that it inherits merged in (docs/assets.md).
struct Blueprint {
    struct Part {
        const TypeInfo* type;
        /// What follows the "#" of a second component of one class.
        std::string label;
        Data fields;
    };

    /// Merged, with its parameters filled in: ready to build.
    static std::shared_ptr<const Blueprint> Compile(std::string name, const Data& node);

    /// Lays a node over what is here. Parameters stay open.
    void Apply(const Data& node);
    void FillParameters();
    /// What a `picture` that is left out is: the one named like the template in an items sheet beside its file, as
    /// `park-items#Kite` for `Kite` beside park-items.svg. Null when there is none.
    Data OwnPicture() const;

    std::string name;
    Origin origin;
    /// The pose and the other keys that belong to the object itself.
    Data own = Data::Map();
    Data params = Data::Map();
    Data wiring = Data::Map();
    std::vector<Part> parts;
    std::vector<Blueprint> children;
    bool isBeside = false;
    bool hasTemplate = false;

private:
    struct Scope;

    void Inherit(const Blueprint& base);
    void ApplyPart(const TypeInfo& type, const std::string& label, const Data& fields);
    void ApplyComponentKey(const Data& member);
    void ApplyChildren(const Data& nodes, bool beside);
    void ApplyLooseKey(const Data& member);
    void Fill(const Scope* outer);
};
