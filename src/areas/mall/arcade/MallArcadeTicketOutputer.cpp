/*
 * Prints a batch of tickets by taking spares from a pool and sliding them out one at a time. The
 * first ticket becomes the head held by this slot, later ones are linked to the end of its strip,
 * and moving the head moves them all. Each finished slide calls PrintTicket again, until the count
 * or the pool runs out. The strip can't be dragged during the batch, and the last call makes it
 * draggable again.
 */
#include "areas/mall/arcade/MallArcadeTicketOutputer.h"

#include "areas/mall/arcade/MallArcadeTicketItem.h"
#include "common/sound/SoundName.h"
#include "common/sound/SoundPlayer.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

void MallArcadeTicketOutputer::Describe(Type<MallArcadeTicketOutputer>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("ticketMoveStartPoint", &MallArcadeTicketOutputer::ticketMoveStartPoint)
        .Required("ticketMoveEndPoint", &MallArcadeTicketOutputer::ticketMoveEndPoint)
        .Required("poolArea", &MallArcadeTicketOutputer::poolArea)
        .Optional("maxLinkedTickets", &MallArcadeTicketOutputer::maxLinkedTickets);
}

void MallArcadeTicketOutputer::Initialize() {
    ActionAreaAttachSlot::Initialize();
    // Nothing is dropped into the printer: tickets only come out of it.
    if (areaCollider) areaCollider->SetEnabled(false);
    sortAbsoluteInside = true;
    SettleAtEverySave();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &MallArcadeTicketOutputer::OnSceneInitialized);
}

void MallArcadeTicketOutputer::OnSceneInitialized() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &MallArcadeTicketOutputer::OnSceneInitialized);
    isInited = true;
    if (const auto head = Head()) {
        // Moves a restored strip as far as printing would have: with three tickets of height 2 the
        // head goes down by 4, one height for each ticket after it.
        const Ref<Object> object = head->Self();
        Vec3 position = object->LocalPosition();
        position.y -= head->Height() * static_cast<float>(head->GetTicketAmount() - 1);
        object->SetLocalPosition(position);
    }
}

Ref<MallArcadeTicketItem> MallArcadeTicketOutputer::Head() const {
    return FirstItem().As<MallArcadeTicketItem>();
}

int MallArcadeTicketOutputer::SpareTickets() const {
    return poolArea->PossessedCount();
}

void MallArcadeTicketOutputer::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    if (const auto ticket = item.As<MallArcadeTicketItem>()) {
        // With the printer as its parent the ticket counts as unfolded, and BreakLink knows whom
        // to ask for its release.
        ticket->SetParentHolder(Self());
        ticket->ToggleAreaEnable(false);
    }
}

void MallArcadeTicketOutputer::PrintTicket(int count) {
    // Locks the strip already hanging here; the call that ends the batch unlocks it.
    ToggleTickets(false);
    amount = count;
    PrintTicket();
}

void MallArcadeTicketOutputer::PrintTicket() {
    const auto spare = poolArea->FirstItem().As<MallArcadeTicketItem>();
    // Also ends the batch when the pool is empty, and drops the rest of the count so that no later
    // call picks it up.
    if (amount <= 0 || !spare) {
        amount = 0;
        return ToggleTickets(true);
    }
    // With the default limit of 3, the fourth ticket first makes the full strip drop off. Dragging
    // is allowed before that, since ToggleTickets reaches only the strip that is still the head.
    if (const auto head = Head(); head && head->GetTicketAmount() >= maxLinkedTickets) {
        head->ToogleDragEnable(true);
        head->BreakLink();
    }
    --amount;

    const Ref<Object> ticket = spare->Self();
    ticket->SetPosition(ticketMoveStartPoint->Position());
    ticket->SetRotation(ticketMoveStartPoint->Rotation());
    ticket->SetActive(true);
    poolArea->InterruptAction(spare);
    spare->ToggleObjectChecked(ObjectState::Active, true);
    // The new ticket comes out straight, and can be neither dragged nor hung with others until the
    // batch is over.
    spare->ToggleFoldState(false);
    spare->ToggleAreaEnable(false);
    spare->ToogleDragEnable(false);

    // The head is looked up again, because the strip found above may just have dropped off.
    if (const auto head = Head()) {
        head->LinkTicket(spare);
        // Measured from where the head rests after the last slide, so a height of 2 leads from 0
        // to -2 and then to -4.
        const float y = head->Self()->LocalPosition().y - head->Height();
        moveTween = Tweens::Move(head->Self(), Axis::Y, y, SlideSeconds, Space::Local);
    } else {
        ForceTriggerAction(spare);
        // Attaching may have moved the ticket to its resting place, so it is put back to the start
        // for the slide.
        ticket->SetPosition(ticketMoveStartPoint->Position());
        moveTween = Tweens::Move(ticket, Vec2(ticketMoveEndPoint->Position()), SlideSeconds);
    }
    moveTween.SetOwner(this).OnComplete({this, [this] { PrintTicket(); }});
    if (const auto scene = LocalSceneManager::Find())
        scene->GetSoundPlayer()->Play("Arcade_GameTicket_Give"_sound, Self());
}

void MallArcadeTicketOutputer::ToggleTickets(bool isEnable) {
    if (const auto head = Head()) head->ToogleDragEnable(isEnable);
}

// A save in the middle of printing keeps the tickets where they are going.
void MallArcadeTicketOutputer::SettleBeforeSaving() {
    // Completing a slide prints the next ticket and stores a new tween, so the loop below runs
    // until the whole batch is out.
    ActionAreaAttachSlot::SettleBeforeSaving();
    while (moveTween.IsActive()) moveTween.Complete();
}
