/*
 * Asks the linked popcorn machine, if there is one, to raise its heap index by one when an item's
 * action here is interrupted.
 */
#include "areas/mall/cinema/PopCornArea.h"

#include "areas/mall/cinema/PopCornMachine.h"

void PopCornArea::Describe(Type<PopCornArea>& type) {
    type.Base<ActionAreaAttach>().Optional("machine", &PopCornArea::machine);
}

void PopCornArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionInterrupted(item);
    if (machine) machine->SetPopCornBGPosition(machine->PositionIndex() + 1);
}
