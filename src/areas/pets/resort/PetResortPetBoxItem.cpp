/*
 * Keeps one flag, isOpen, and makes the two pictures and the pet area follow it. Start-up, loading
 * and a tap all go through SetBoxState, so the flag and the objects change together.
 */
#include "areas/pets/resort/PetResortPetBoxItem.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"
#include "shell/game/loading/OddmereLoader.h"

void PetResortPetBoxItem::Describe(Type<PetResortPetBoxItem>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Pets.PetResortPetBoxSaveData")
        .Saved("isOpen", &PetResortPetBoxItem::isOpen)
        .Optional("isOpen", &PetResortPetBoxItem::isOpen)
        .Required("openObject", &PetResortPetBoxItem::openObject)
        .Required("closeObject", &PetResortPetBoxItem::closeObject)
        .Required("petArea", &PetResortPetBoxItem::petArea);
}

void PetResortPetBoxItem::Initialize() {
    ItemDraggable::Initialize();
    SetBoxState(isOpen);
}

void PetResortPetBoxItem::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The base has just put the saved value into isOpen, so the objects set up in Initialize have
    // to be matched to it again.
    SetBoxState(isOpen);
}

void PetResortPetBoxItem::OnItemTap() {
    ItemDraggable::OnItemTap();
    isOpen = !isOpen;
    SetBoxState(isOpen);
    // A tap handled during loading still turns the box over, but makes no sound.
    if (!OddmereLoader::IsLoading())
        ItemSoundManager::Instance()->PlayCustomItemSound(
            isOpen ? "PetResort_PetBox_Open"_sound : "PetResort_PetBox_Close"_sound, Self());
}

void PetResortPetBoxItem::SetBoxState(bool isOpened) {
    isOpen = isOpened;
    openObject->SetActive(isOpened);
    closeObject->SetActive(!isOpened);
    petArea->ToggleArea(isOpened ? ObjectState::Active : ObjectState::InActiveAndHiding, true);
    petArea->Self()->SetActive(isOpened);
}
