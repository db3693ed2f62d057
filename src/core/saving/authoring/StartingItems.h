#pragma once

#include "engine/objects/Component.h"

class SaveableObject;

/// What a location holds before the child has touched anything (docs/locations.md). Only the making of the default
/// save reads it; the game builds a location from the save.
class StartingItems : public Component {
public:
    static void Describe(Type<StartingItems>& type);

    /// Makes the items and puts them on `holder` or on the objects under it that they name. An entry that is wrong
    /// is logged with its file and line, and left out. Those for which `isWanted` is false are skipped.
    void Place(Ref<SaveableObject> holder, const std::function<bool(const Data&)>& isWanted = {}) const;

private:
    Data start;
};
