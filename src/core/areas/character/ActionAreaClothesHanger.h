#pragma once

#include "core/areas/ActionAreaSwap.h"

/// A hanger, on which a costume hangs by its neck.
class ActionAreaClothesHanger : public ActionAreaSwap {
public:
    static void Describe(Type<ActionAreaClothesHanger>& type);

    ActionAreaClothesHanger() { allowWrappedItem = false; }

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
};
