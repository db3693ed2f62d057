#pragma once

#include "areas/mall/pet_model/PetSVGs.h"
#include "shell/game/loading/OddmereLoaderAnimation.h"

/// The Pets app's loading picture: the head of a pet, picked at random, with a random face, turning.
class PetsLoaderAnimation : public OddmereLoaderAnimation {
public:
    static void Describe(Type<PetsLoaderAnimation>& type);

    void AddPicturesToMeasure(std::vector<Picture>& pictures) override;
    void OnLoaded() override;
    LoaderAnimationData GetRandomAnimation() const override;
    const PetSVGs& GetPetSVGs() const { return petsToShow.at(Random::Range(0, int(petsToShow.size()))); }

private:
    std::vector<PetSVGs> petsToShow;
    /// The loading scene's clip that turns the head.
    std::string rotateClip;
};
