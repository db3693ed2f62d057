/*
 * Shows the picture from svgList that belongs to the film's type. SetType, loading and restoring a
 * save all end in UpdateVisual, so number and picture change together.
 */
#include "areas/pets/first_aid/FirstAidCenterCTFilm.h"

#include "engine/drawing/VectorSprite.h"

void FirstAidCenterCTFilm::Describe(Type<FirstAidCenterCTFilm>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Pets.CTFilmSaveData")
        .Saved("filmType", &FirstAidCenterCTFilm::filmType)
        .Required("render", &FirstAidCenterCTFilm::render)
        .Required("svgList", &FirstAidCenterCTFilm::svgList);
}

void FirstAidCenterCTFilm::OnLoaded() {
    ItemDraggable::OnLoaded();
    UpdateVisual();
}

void FirstAidCenterCTFilm::ApplySaveData(std::shared_ptr<SaveData> data) {
    const int before = filmType;
    ItemDraggable::ApplySaveData(std::move(data));
    // The base call may have written a number outside the list: with eight pictures, 8 or -1 gives
    // back the type held before.
    if (filmType < 0 || filmType >= int(svgList.size())) filmType = before;
    UpdateVisual();
}

void FirstAidCenterCTFilm::SetType(FilmType type) {
    filmType = int(type);
    UpdateVisual();
}

void FirstAidCenterCTFilm::UpdateVisual() {
    if (filmType >= 0 && filmType < int(svgList.size())) render->SetPicture(svgList[filmType]);
}
