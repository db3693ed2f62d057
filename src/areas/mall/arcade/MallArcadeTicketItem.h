#pragma once

#include "core/items/ItemDraggable.h"

class MallArcadeTicketItemTicketSlot;
class MallArcadeTicketOutputer;
class VectorSprite;

/// A game ticket. Tickets hang from one another as a strip: out of the printer they hang straight, and a strip that
/// is put down folds up. Dragging a ticket tears it and the ones below it off.
class MallArcadeTicketItem : public ItemDraggable {
public:
    static void Describe(Type<MallArcadeTicketItem>& type);

    void Initialize() override;
    void Reset() override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    float Height() const;
    int GetTicketAmount() const;
    Ref<MallArcadeTicketItem> GetChildItem() const;
    void LinkTicket(Ref<ItemDraggable> item);
    void BreakLink();
    void ToggleFoldState(bool isFold);
    bool CheckFoldState() const;
    void ToggleAreaEnable(bool enable);
    void ToogleDragEnable(bool enable);
    void RecycleChild(Ref<ActionArea> recycleArea);

    Ref<Object> ParentHolder() const { return parentHolder; }
    void SetParentHolder(Ref<Object> holder);
    bool IsFolded() const { return isFolded; }
    Ref<MallArcadeTicketItemTicketSlot> TicketSlot() const { return ticketSlot; }

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    void OnSceneInitialized();

    Ref<VectorSprite> svgRender;
    Ref<Object> foldPoint;
    Ref<Object> unfoldPoint;
    Ref<Object> attachPoint;
    Ref<MallArcadeTicketItemTicketSlot> ticketSlot;
    Ref<Object> parentHolder;
    bool isFolded = true;
    Ref<MallArcadeTicketOutputer> parentHolderTicketOutputer;
    Ref<MallArcadeTicketItem> parentHolderTicketItem;
};
