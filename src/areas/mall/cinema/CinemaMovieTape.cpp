/*
 * Keeps a film number and shows the picture at that place in the list. Loading, applying saved
 * data and SetType all end in UpdateVisual, so the picture follows the number.
 */
#include "areas/mall/cinema/CinemaMovieTape.h"

#include "engine/drawing/VectorSprite.h"

void CinemaMovieTape::Describe(Type<CinemaMovieTape>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Mall.CinemaMovieTapeSaveData")
        .Saved("Type", &CinemaMovieTape::type)
        .Optional("Type", &CinemaMovieTape::type)
        .Optional("tapeSvg", &CinemaMovieTape::tapeSvg)
        .Optional("svgs", &CinemaMovieTape::svgs);
}

void CinemaMovieTape::OnLoaded() {
    ItemDraggable::OnLoaded();
    UpdateVisual();
}

void CinemaMovieTape::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // Drawn after the base call, so that it uses the restored type.
    UpdateVisual();
}

void CinemaMovieTape::SetType(int newType) {
    type = newType;
    UpdateVisual();
}

void CinemaMovieTape::UpdateVisual() {
    // A film that has no picture keeps the reel's own look.
    if (type < 0 || type >= Count(svgs)) return;
    svgIndex = type;
    tapeSvg = svgs[std::size_t(type)];
    // With type 1 of three pictures, the second is shown and the other two are hidden.
    for (const auto& svg : svgs) svg->SetEnabled(svg == tapeSvg);
}
