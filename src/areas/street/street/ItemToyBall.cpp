#include "areas/street/street/ItemToyBall.h"

#include "engine/drawing/VectorSprite.h"

void ToyBallSaveData::Describe(Type<ToyBallSaveData>& type) {
    type.Base<ItemSaveData>()
        .StoredAs("QZ.Oddmere.Street.ToyBallSaveData")
        .Optional("toyBallType", &ToyBallSaveData::toyBallType)
        .Optional("isClicked", &ToyBallSaveData::isClicked);
}

ToyBallSVG ToyBallManager::GetVisual(ToyBallType type) {
    const std::string name = "supermarket-items#ToyBall-" + EnumName(type);
    return {Picture::Find(name + "-tapped"), Picture::Find(name)};
}

void ItemToyBall::Describe(Type<ItemToyBall>& type) {
    type.Base<ItemDraggable>()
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

void ItemToyBall::OnItemTap() {
    ItemDraggable::OnItemTap();
    SetToClicked();
}

void ItemToyBall::UpdateVisual() {
    const ToyBallSVG design = ToyBallManager::GetVisual(toyBallType);
    if (const Picture picture = isClicked ? design.svg1 : design.svg2) visual->SetPicture(picture);
}

std::shared_ptr<SaveData> ItemToyBall::GetSaveData() {
    const auto record = Extend<ToyBallSaveData>(ItemDraggable::GetSaveData());
    record->toyBallType = toyBallType;
    record->isClicked = isClicked;
    return record;
}

void ItemToyBall::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(data);
    const auto* record = dynamic_cast<const ToyBallSaveData*>(data.get());
    if (!record) return;
    toyBallType = record->toyBallType;
    isClicked = record->isClicked;
    UpdateVisual();
}
