/*
 * Shows a costume folded or unfolded and keeps its touch box and hanger height matched to it.
 * Changes of costume or cloth state are stored first and then go through UpdateVisual, which reads
 * both. Dragging unfolds the costume, and the area where it ends up decides whether it stays so.
 */
#include "content/items/wearables/ItemWearable.h"

#include "content/characters/catalogue/AnimalPartsManager.h"
#include "core/areas/character/ActionAreaClothesHanger.h"
#include "engine/drawing/VectorSprite.h"

void ItemWearable::Describe(Type<ItemWearable>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Core.WearableSaveData")
        .Saved("costumeType", &ItemWearable::costumeType)
        .Optional("costumeType", &ItemWearable::costumeType)
        .Required("visual", &ItemWearable::visual)
        .Optional("currentClothState", &ItemWearable::currentClothState);
}

void ItemWearable::Initialize() {
    ItemDraggable::Initialize();
    UpdateVisual();
}

void ItemWearable::SetCostumeType(AnimalCostumeType type) {
    costumeType = type;
    UpdateVisual();
}

void ItemWearable::SetClothState(ClothState state) {
    // While wrapped, the state is not even remembered, so a later unwrapping does not bring back a
    // state asked for in the meantime.
    if (IsWrapped()) return;
    currentClothState = state;
    UpdateVisual();
}

void ItemWearable::UpdateVisual() {
    const AnimalCostume* costume = AnimalPartsManager::GetCostume(costumeType);
    // An unknown costume keeps the former picture, box and hanger height.
    if (!costume) return;
    const Picture picture = currentClothState == ClothState::Unfolded ? costume->unfolded : costume->folded;
    visual->SetPicture(picture);
    hangerHeight = costume->hangerHeight;
    if (!picture) return;
    // Raises the picture by half its height so that its lower edge is at the item's origin: a
    // picture 3 high moves up by 1.5. The touch box is fitted to the same size.
    visual->Self()->SetLocalPosition(Vec2(0, picture.Size().y / 2));
    FitInputCollider(StandingBox(picture.Size()));
}

void ItemWearable::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    SetClothState(ClothState::Unfolded);
}

void ItemWearable::OnItemTriggeredArea(Ref<ActionArea> area) {
    ItemDraggable::OnItemTriggeredArea(area);
    SetClothState(area.Is<ActionAreaClothesHanger>() ? ClothState::Unfolded : ClothState::Folded);
}

void ItemWearable::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // Sets the type to itself for the sake of the redraw, once the base class has applied the
    // record.
    SetCostumeType(costumeType);
}
