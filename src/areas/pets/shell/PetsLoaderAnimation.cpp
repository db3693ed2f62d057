/*
 * Adds the pets' pictures to the base loader's measuring and loading steps, and builds each
 * animation from one random pet.
 */
#include "areas/pets/shell/PetsLoaderAnimation.h"

void PetsLoaderAnimation::Describe(Type<PetsLoaderAnimation>& type) {
    type.Base<OddmereLoaderAnimation>()
        .Required("petsToShow", &PetsLoaderAnimation::petsToShow)
        .Optional("rotateClip", &PetsLoaderAnimation::rotateClip);
}

void PetsLoaderAnimation::AddPicturesToMeasure(std::vector<Picture>& pictures) {
    OddmereLoaderAnimation::AddPicturesToMeasure(pictures);
    for (PetSVGs& pet : petsToShow) pet.AddPicturesToMeasure(pictures);
}

void PetsLoaderAnimation::OnLoaded() {
    OddmereLoaderAnimation::OnLoaded();
    for (PetSVGs& pet : petsToShow) pet.FindPictures();
}

LoaderAnimationData PetsLoaderAnimation::GetRandomAnimation() const {
    // Picked once and kept, since a second call could give the face of another pet. The list must
    // not be empty, or at() throws.
    const PetSVGs& pet = GetPetSVGs();
    const auto faces = EnumValues<ItemPetFaceType>();
    return {.MainAnimation = {pet.GetBodyPart(ItemPetBodyPart::Head)},
            .SecondryAnimation = {pet.GetFace(Random::Pick(faces))},
            .Clip = rotateClip};
}
