#pragma once

#include "content/items/generators/ItemGenerator.h"

/// Keeps one holding area stocked: when the child takes the item out, the next flies in.
class ItemAutoGenerator : public ItemGenerator {
public:
    static void Describe(Type<ItemAutoGenerator>& type);

    void TryGenerateItem();

protected:
    void DoInitialize() override;

private:
    void HandleOnItemDragStart(Ref<ItemDraggable> item);

    Ref<ActionAreaAttach> targetArea;
    bool generateOnInitialize = true;
    Ref<ItemDraggable> currentItem;
};
