/*
 * Declares a swap area that checks an item twice, once when asked whether it may trigger and again
 * when the action runs.
 */
#pragma once

#include "core/areas/ActionAreaSwap.h"

/// The top of a character's head.
class ActionAreaHat : public ActionAreaSwap {
public:
    static void Describe(Type<ActionAreaHat>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void InitializeIgnoredAreaList() override;

private:
    // Compared with the item's ItemId; empty unless the data fills it, which blocks nothing.
    std::vector<ItemKind> blockedItems;
};
