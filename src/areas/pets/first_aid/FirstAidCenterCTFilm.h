#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// What a film shows: a character, a pet, or one of the pets that have a skeleton of their own.
NAMED_ENUM(FilmType, Animal, Pet, Crab, Chicken, Unicorn, Dragon, Bird, Snake);

/// A film that the scanner prints, with the skeleton of the patient who lay on its stand.
class FirstAidCenterCTFilm : public ItemDraggable {
public:
    static void Describe(Type<FirstAidCenterCTFilm>& type);

    void OnLoaded() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    FilmType GetFilmType() const { return FilmType(filmType); }
    void SetType(FilmType type);

private:
    void UpdateVisual();

    /// Saved as its number; one that names no picture leaves the film as it was.
    int filmType = int(FilmType::Animal);
    Ref<VectorSprite> render;
    /// One picture for each FilmType, in its order.
    std::vector<Picture> svgList;
};
