#pragma once

#include "areas/mall/pet_model/HatchablePetAssetHolder.h"
#include "areas/mall/pet_model/PetSVGs.h"

/// The catalogue that every pet is drawn from, read once from its template and kept for the run.
class PetVisualManager : public Component {
public:
    static constexpr std::string_view location = "Managers/PetVisualManager";

    static void Describe(Type<PetVisualManager>& type);
    static Ref<PetVisualManager> Instance();

    /// Logs an error and gives null for a kind that has no pictures.
    static const PetSVGs* GetSVG(ItemPetType petType);
    /// False for a kind that does not hatch from eggs.
    static bool GetHatchablePetAsset(ItemPetType petType, PetColor color, PetPattern pattern, PetColor patternColor,
                                     HatchablePetAsset& asset);

    const PetSVGs* GetPetSVGs(ItemPetType petType) const;
    const std::vector<Picture>& PetNecklaces() const { return petNecklaces; }
    const std::vector<PetSVGs>& AllPetSVGs() const { return petSVGs; }
    const std::vector<HatchablePetAssetHolder>& HatchableAssets() const { return hatchableAssets; }

    void AddPicturesToMeasure(std::vector<Picture>& pictures) override;
    void OnLoaded() override;

private:
    std::vector<PetSVGs> petSVGs;
    std::vector<Picture> petNecklaces;
    std::vector<HatchablePetAssetHolder> hatchableAssets;
};
