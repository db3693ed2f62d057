/*
 * Turns a ticket that lands in the slot into an opening of the gate: the ticket is released from
 * the slot's action, slides to insertPosition, and the end of the slide calls Open.
 */
#include "areas/pets/amusement_park/PetsParkGateTicketArea.h"

#include "areas/pets/amusement_park/PetsParkGate.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/tweens/Tweens.h"

namespace {
constexpr float SlideSeconds = 0.5f;
} // namespace

void PetsParkGateTicketArea::Describe(Type<PetsParkGateTicketArea>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("gate", &PetsParkGateTicketArea::gate)
        .Required("insertPosition", &PetsParkGateTicketArea::insertPosition);
}

void PetsParkGateTicketArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    InterruptAction(item);
    if (const auto scene = LocalSceneManager::Find()) scene->NotifyOrphanItem(item, false);
    item->ToggleObjectChecked(ObjectState::InActive, true);
    // The callback holds its own reference and tests it again, because the gate may have gone by
    // the time the half-second slide ends.
    const Ref<PetsParkGate> theGate = gate;
    Tweens::Move(item->Self(), insertPosition->Position(), SlideSeconds)
        .SetEase(Ease::Linear)
        .SetOwner(this)
        .OnComplete({this, [theGate] {
                         if (theGate) theGate->Open();
                     }});
}
