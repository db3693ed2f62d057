/*
 * Links tickets into a strip in which each ticket's slot holds the next one, so most work on a
 * strip is a recursion from a ticket down to its last child. Each ticket also remembers what it
 * hangs from, a printer or another ticket, and that decides whether it is folded and how it is
 * torn off. The parent is set when a ticket is attached, or worked out from the holder once the
 * scene is ready. Starting a drag breaks the link to the parent and straightens the strip; ending
 * it folds the strip again.
 */
#include "areas/mall/arcade/MallArcadeTicketItem.h"

#include "areas/mall/arcade/MallArcadeTicketItemTicketSlot.h"
#include "areas/mall/arcade/MallArcadeTicketOutputer.h"
#include "common/drag/QZDrag2D.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"

void MallArcadeTicketItem::Describe(Type<MallArcadeTicketItem>& type) {
    type.Base<ItemDraggable>()
        .Required("svgRender", &MallArcadeTicketItem::svgRender)
        .Required("foldPoint", &MallArcadeTicketItem::foldPoint)
        .Required("unfoldPoint", &MallArcadeTicketItem::unfoldPoint)
        .Required("attachPoint", &MallArcadeTicketItem::attachPoint)
        .Required("ticketSlot", &MallArcadeTicketItem::ticketSlot);
}

void MallArcadeTicketItem::Initialize() {
    ItemDraggable::Initialize();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &MallArcadeTicketItem::OnSceneInitialized);
}

void MallArcadeTicketItem::OnSceneInitialized() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &MallArcadeTicketItem::OnSceneInitialized);
    // A ticket's holder is a slot owned by the ticket above, while the printer is itself the
    // holder. The parent must be known before CheckFoldState below reads it.
    if (const auto ticket = Holder() ? Holder()->Owner().As<MallArcadeTicketItem>() : nullptr)
        SetParentHolder(ticket->Self());
    else if (const auto printer = Holder().As<MallArcadeTicketOutputer>())
        SetParentHolder(printer->Self());
    const bool fold = CheckFoldState();
    attachPoint->SetPosition(Vec2((fold ? foldPoint : unfoldPoint)->Position()));
    isFolded = fold;
}

void MallArcadeTicketItem::Reset() {
    ItemDraggable::Reset();
    SetParentHolder(nullptr);
}

float MallArcadeTicketItem::Height() const {
    // Zero without a picture, so the printer then moves the strip by nothing.
    return svgRender->GetPicture() ? svgRender->LocalBounds().max.y : 0;
}

Ref<MallArcadeTicketItem> MallArcadeTicketItem::GetChildItem() const {
    return ticketSlot->FirstItem().As<MallArcadeTicketItem>();
}

int MallArcadeTicketItem::GetTicketAmount() const {
    const auto child = GetChildItem();
    // Counts this ticket and those after it: the head of a strip of three gives 3, its last ticket
    // 1.
    return 1 + (child ? child->GetTicketAmount() : 0);
}

void MallArcadeTicketItem::LinkTicket(Ref<ItemDraggable> item) {
    // Only the last ticket has a free slot, so the new one is handed down the strip until there is
    // no child.
    if (const auto child = GetChildItem()) return child->LinkTicket(item);
    ticketSlot->ForceTriggerAction(item);
}

void MallArcadeTicketItem::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    const auto ticket = item.As<MallArcadeTicketItem>();
    if (area != ticketSlot || !ticket) return;
    ticket->SetParentHolder(Self());
    // The fallback leads on to the child's slot; BreakLink clears it when that child is torn off.
    ticketSlot->SetFallbackArea(ticket->ticketSlot);
    // The new child takes over this ticket's fold, and passes it on to any tickets it brought
    // along.
    ticket->ToggleFoldState(isFolded);
}

void MallArcadeTicketItem::SetParentHolder(Ref<Object> holder) {
    parentHolder = holder;
    parentHolderTicketOutputer = holder ? holder->Get<MallArcadeTicketOutputer>() : nullptr;
    // Both typed references come from the same object, so a null holder clears them together.
    parentHolderTicketItem = holder ? holder->Get<MallArcadeTicketItem>() : nullptr;
}

void MallArcadeTicketItem::ToggleFoldState(bool isFold) {
    attachPoint->SetPosition(Vec2((isFold ? foldPoint : unfoldPoint)->Position()));
    isFolded = isFold;
    if (const auto child = GetChildItem()) child->ToggleFoldState(isFold);
}

bool MallArcadeTicketItem::CheckFoldState() const {
    // Straight at the printer, folded when loose, and otherwise the same as the ticket it hangs
    // from.
    if (parentHolderTicketOutputer) return false;
    return !parentHolderTicketItem || parentHolderTicketItem->IsFolded();
}

void MallArcadeTicketItem::BreakLink() {
    if (!parentHolder) return;
    // This branch is for a strip that the printer drops by itself: the printer lets go first, then
    // the strip folds and looks for a place to lie.
    if (parentHolderTicketOutputer && !drag->IsDragging()) {
        parentHolderTicketOutputer->InterruptAction(this);
        ToggleFoldState(true);
        TryToAttach({}, std::nullopt, true);
    } else if (parentHolderTicketItem) {
        parentHolderTicketItem->ticketSlot->SetFallbackArea(nullptr);
    }
    // Cleared last, because the branches above still need the parent.
    SetParentHolder(nullptr);
}

void MallArcadeTicketItem::ToggleAreaEnable(bool enable) {
    ticketSlot->ToggleArea(enable ? ObjectState::Active : ObjectState::InActive, true);
}

void MallArcadeTicketItem::ToogleDragEnable(bool enable) {
    ToggleInputCollider(enable);
    if (const auto child = GetChildItem()) child->ToogleDragEnable(enable);
}

void MallArcadeTicketItem::RecycleChild(Ref<ActionArea> recycleArea) {
    const auto child = GetChildItem();
    if (!child) return;
    // Each ticket leaves its slot before the recycle area takes it, and then sends on its own
    // child. This ticket itself stays where it is.
    ticketSlot->InterruptAction(child);
    recycleArea->ForceTriggerAction(child);
    child->RecycleChild(recycleArea);
}

void MallArcadeTicketItem::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    // A wrapped ticket keeps its link, slot and fold.
    if (IsWrapped()) return;
    BreakLink();
    // The printer closes the slot of a ticket it holds, so it is opened again once the ticket is
    // taken.
    ToggleAreaEnable(true);
    ToggleFoldState(false);
}

void MallArcadeTicketItem::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    ToggleFoldState(true);
}
