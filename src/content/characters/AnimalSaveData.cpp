/*
 * Binds the fields of a character's record to their save keys, on top of those of ItemSaveData.
 */
#include "content/characters/AnimalSaveData.h"

void AnimalSaveData::Describe(Type<AnimalSaveData>& type) {
    // The quoted keys are the save format, spelling included: a field can be renamed in C++, but
    // its key has to stay.
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Core.AnimalSaveData")
        .Optional("animalType", &AnimalSaveData::animalType)
        .Optional("hairType", &AnimalSaveData::hairType)
        .Optional("hairColorType", &AnimalSaveData::hairColorType)
        .Optional("costumeType", &AnimalSaveData::costumeType)
        .Optional("lastDockPosition", &AnimalSaveData::lastDockPosition)
        .Optional("usage", &AnimalSaveData::usage)
        .Optional("IsSecretAnimal", &AnimalSaveData::IsSecretAnimal)
        .Optional("IsHidden", &AnimalSaveData::IsHidden)
        .Optional("orignalDefaultLocation", &AnimalSaveData::orignalDefaultLocation)
        .Optional("HaveMud", &AnimalSaveData::HaveMud);
}
