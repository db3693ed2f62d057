#pragma once

#include "content/characters/catalogue/AnimalParts.h"

/// The catalogue of everything that characters are drawn from (assets/cast/catalogue.yaml).
/// What it hands out lasts for the run.
class AnimalPartsManager : public Component {
public:
    static void Describe(Type<AnimalPartsManager>& type);
    static Ref<AnimalPartsManager> Instance();

    // These two log an error and give null for a missing entry.
    static const AnimalSVGs* GetSVG(AnimalType type);
    static const AnimalHairData* GetHairData(AnimalHairType hairType);
    static Color GetHairColor(AnimalHairColorType type);
    /// Null for a missing entry. None has one, without pictures.
    static const AnimalCostume* GetCostume(AnimalCostumeType type);

    static const std::vector<Picture>& GetAllGlasses();
    static const std::vector<Picture>& GetAllHats();
    // None for an index out of range.
    static std::optional<AnimalDecoration> GetGlasses(int index);
    static std::optional<AnimalDecoration> TryGetHat(int index);

    void OnLoaded() override;

private:
    std::map<AnimalType, AnimalSVGs> animalSVGs;
    std::map<AnimalHairType, AnimalHairData> hairSVGs;
    AnimalHairColorData hairColors;
    /// A height holds from its costume up to the next one listed: the colourways of a cut follow each other.
    std::map<AnimalCostumeType, float> hangerHeights;
    std::map<AnimalCostumeType, AnimalCostume> costumes;
    AnimalDecorationList animalGlassesList, animalHatList;
};
