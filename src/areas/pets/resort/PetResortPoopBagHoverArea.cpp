/*
 * Adds no behaviour to the hover area; it only registers its base.
 */
#include "areas/pets/resort/PetResortPoopBagHoverArea.h"

void PetResortPoopBagHoverArea::Describe(Type<PetResortPoopBagHoverArea>& type) {
    type.Base<ActionAreaAttachHover>();
}
