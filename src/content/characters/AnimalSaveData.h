#pragma once

#include "content/characters/AnimalLooks.h"
#include "content/characters/AnimalType.h"
#include "core/saving/records/ItemSaveData.h"

#include <limits>

/// A character's record.
struct AnimalSaveData : ItemSaveData {
    /// The dock slot of a character that was picked up since it last had one; it sorts last.
    static constexpr int NoDockPosition = std::numeric_limits<int>::max();

    static void Describe(Type<AnimalSaveData>& type);

    AnimalType animalType = AnimalType::Kestova;
    AnimalHairType hairType = AnimalHairType::Default;
    AnimalHairColorType hairColorType = AnimalHairColorType::Default;
    AnimalCostumeType costumeType = AnimalCostumeType::None;
    int lastDockPosition = 0;
    int usage = 0;
    bool IsSecretAnimal = false;
    bool IsHidden = false;
    int orignalDefaultLocation = 0;
    bool HaveMud = false;
};
