/*
 * Shows a ball with one of two pictures, picked by its design and by whether it has been tapped.
 * Both fields are saved, and UpdateVisual turns them into a picture after loading, after save data
 * is applied and after isClicked is set. Tapping again leaves the ball tapped; SetToUnClicked
 * brings the first face back.
 */
#include "areas/street/street/ItemToyBall.h"

#include "engine/drawing/VectorSprite.h"

ToyBallSVG ToyBallManager::GetVisual(ToyBallType type) {
    const std::string name = "supermarket-items#ToyBall-" + EnumName(type);
    // The order follows svg1 and svg2, tapped first: cat gives ToyBall-cat-tapped, then
    // ToyBall-cat.
    return {Picture::Find(name + "-tapped"), Picture::Find(name)};
}

void ItemToyBall::Describe(Type<ItemToyBall>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Street.ToyBallSaveData")
        .Saved("toyBallType", &ItemToyBall::toyBallType)
        .Saved("isClicked", &ItemToyBall::isClicked)
        .Optional("toyBallType", &ItemToyBall::toyBallType)
        .Required("visual", &ItemToyBall::visual)
        .Action("SetToClicked", &ItemToyBall::SetToClicked)
        .Action("SetToUnClicked", &ItemToyBall::SetToUnClicked);
}

void ItemToyBall::OnLoaded() {
    ItemDraggable::OnLoaded();
    UpdateVisual();
}

void ItemToyBall::SetToClicked() {
    isClicked = true;
    UpdateVisual();
}

void ItemToyBall::SetToUnClicked() {
    isClicked = false;
    UpdateVisual();
}

std::string ItemToyBall::MissingLook() const {
    const ToyBallSVG look = ToyBallManager::GetVisual(toyBallType);
    if (look.svg1 && look.svg2) return {};
    return fmt::format("the {} ball has no picture supermarket-items#ToyBall-{} and its -tapped twin",
                       EnumName(toyBallType), EnumName(toyBallType));
}

void ItemToyBall::OnItemTap() {
    ItemDraggable::OnItemTap();
    SetToClicked();
}

void ItemToyBall::UpdateVisual() {
    const ToyBallSVG design = ToyBallManager::GetVisual(toyBallType);
    // When the wanted picture is missing, the one on display stays instead of going blank.
    if (const Picture picture = isClicked ? design.svg1 : design.svg2) visual->SetPicture(picture);
}

void ItemToyBall::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    UpdateVisual();
}
