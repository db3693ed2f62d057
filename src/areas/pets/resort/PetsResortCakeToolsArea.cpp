/*
 * Registers the area's type on top of ActionAreaAttach, adding no fields.
 */
#include "areas/pets/resort/PetsResortCakeToolsArea.h"

void PetsResortCakeToolsArea::Describe(Type<PetsResortCakeToolsArea>& type) {
    type.Base<ActionAreaAttach>();
}
