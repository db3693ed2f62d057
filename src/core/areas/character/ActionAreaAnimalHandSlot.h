#pragma once

#include "core/areas/ActionAreaSwap.h"
#include "core/items/AnimalHandSide.h"

class Renderer;

/// A character's hand, which holds an item by the item's own grip point.
class ActionAreaAnimalHandSlot : public ActionAreaSwap {
public:
    static void Describe(Type<ActionAreaAnimalHandSlot>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    AnimalHandSide HandSide() const { return handSide; }
    /// Free and switched on.
    bool CanAttach() const { return IsEmpty() && CurrentState() == ObjectState::Active; }
    void SetAcceptedItemSizes(ItemDraggableSize sizes) { acceptedItemSizes = sizes; }
    void ResetAcceptedItemSize() { acceptedItemSizes = originalSizeAccept.value_or(acceptedItemSizes); }
    void SetFallbackArea(Ref<ActionArea> area) { fallbackArea = area; }

    /// While false, the hand takes nothing at all.
    bool CanBeForceAttachItem = true;

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void RemovePossessedObject(Ref<ItemDraggable> item) override;

private:
    /// The hand is drawn over what it holds, so that it is seen to hold it, and under nothing when it is empty.
    void ShowGrip();

    Ref<Renderer> grip;
    AnimalHandSide handSide = AnimalHandSide::Left;
    std::optional<ItemDraggableSize> originalSizeAccept;
};
