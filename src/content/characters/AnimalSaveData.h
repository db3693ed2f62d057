#pragma once

#include "content/characters/AnimalLooks.h"
#include "content/characters/AnimalType.h"
#include "core/saving/records/ItemSaveData.h"

#include <limits>

// Each of these starts as a whole copy of the plain item record, its location included.

struct AnimalSaveData : ItemSaveData {
    /// The dock slot of a character that was picked up since it last had one; it sorts last.
    static constexpr int NoDockPosition = std::numeric_limits<int>::max();

    static void Describe(Type<AnimalSaveData>& type);

    AnimalSaveData() = default;
    explicit AnimalSaveData(const ItemSaveData& item) : ItemSaveData(item) {}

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

struct AnimalGlassesSaveData : ItemSaveData {
    static void Describe(Type<AnimalGlassesSaveData>& type);

    AnimalGlassesSaveData() = default;
    explicit AnimalGlassesSaveData(const ItemSaveData& item) : ItemSaveData(item) {}

    int glassType = 0;
};

struct AnimalHatSaveData : ItemSaveData {
    static void Describe(Type<AnimalHatSaveData>& type);

    AnimalHatSaveData() = default;
    explicit AnimalHatSaveData(const ItemSaveData& item) : ItemSaveData(item) {}

    int hatType = 0;
};
