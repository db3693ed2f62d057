#pragma once

#include "core/items/food/ItemConsumable.h"

/// What a dumpling is made of: a wrapper or a portion of stuffing. With the other in its combination slot it shows one
/// of the dumpling's pictures, chosen when the two meet and kept in the save.
class StreetDumplingFood : public ItemConsumable {
public:
    static void Describe(Type<StreetDumplingFood>& type);

    void UpdateVisual() override;
    /// Its index picks among the looks of what it is filled with, and is drawn again when it is filled.
    std::string MissingLook() const override { return {}; }
    /// Its combination slot holds a food.
    bool IsCombineSlotTaken() const;

protected:
    void OnItemAdded(Ref<ItemConsumable> item, bool forced) override;

    /// The latest food came from the save, so the stored picture stands.
    bool isForcedAddItem = false;
};
