/*
 * Gives the bag one configured local rotation when a drag starts and another when it ends.
 */
#include "areas/street/park/StreetParkDuckFood.h"

void StreetParkDuckFood::Describe(Type<StreetParkDuckFood>& type) {
    type.Base<ItemDraggableStatic>()
        .Optional("OriginalRotation", &StreetParkDuckFood::OriginalRotation)
        .Optional("TargetRotation", &StreetParkDuckFood::TargetRotation);
}

void StreetParkDuckFood::HandleOnDragStartSpecificActions() {
    ItemDraggableStatic::HandleOnDragStartSpecificActions();
    Self()->SetLocalEuler(TargetRotation);
}

void StreetParkDuckFood::HandleOnDragEndSpecificActions() {
    ItemDraggableStatic::HandleOnDragEndSpecificActions();
    // The angle comes from the configured field, not from the one the bag had when the drag began.
    Self()->SetLocalEuler(OriginalRotation);
}
