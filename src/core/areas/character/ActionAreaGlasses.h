/*
 * Declares the overrides by which a swap area filters, places and releases one type of item; the
 * base class keeps control and calls the protected ones as an item arrives or leaves.
 */
#pragma once

#include "core/areas/ActionAreaSwap.h"

/// A character's nose, which takes glasses and nothing else.
class ActionAreaGlasses : public ActionAreaSwap {
public:
    static void Describe(Type<ActionAreaGlasses>& type);

    ActionAreaGlasses() { allowWrappedItem = false; }

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void InitializeIgnoredAreaList() override;
};
