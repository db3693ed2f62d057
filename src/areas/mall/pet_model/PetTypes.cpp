/*
 * Ties a pet's look to its named data members and sets aside those it does not know.
 */
#include "areas/mall/pet_model/PetTypes.h"

void PetVisualSettings::Describe(Type<PetVisualSettings>& type) {
    type.Optional("Color1", &PetVisualSettings::Color1)
        .Optional("Color2", &PetVisualSettings::Color2)
        .Optional("Pattern", &PetVisualSettings::Pattern)
        .KeepsUnknownMembers(&PetVisualSettings::unknownMembers);
}
