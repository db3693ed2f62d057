#pragma once

#include "core/areas/ActionAreaSettings.h"
#include "core/items/ItemDraggable.h"

/// The Christmas tree, which chimes when its star or a bauble is hung on it.
class StreetHouse1XmasTree : public ItemDraggable {
public:
    static void Describe(Type<StreetHouse1XmasTree>& type);

    void Initialize() override;
    void Reset() override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

private:
    void OnSceneInitialized() { isCanPlaySound = true; }

    std::vector<ItemKind> stars, balls;
    /// Where the presents lie.
    Ref<ActionAreaAttach> bottomArea;

    bool isCanPlaySound = false;
};
