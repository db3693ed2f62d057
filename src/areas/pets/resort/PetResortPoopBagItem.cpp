/*
 * Switches a bag between open and tied, with packed as the state and SetBagState as the place
 * where the objects follow it. An item that settles in the poop area ties the bag; hovering over a
 * poop's marker area frees that poop from its holder, so that it can attach at the bag.
 */
#include "areas/pets/resort/PetResortPoopBagItem.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemSoundManager.h"
#include "shell/game/loading/OddmereLoader.h"

void PetResortPoopBagItem::Describe(Type<PetResortPoopBagItem>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Pets.PoopBagSaveData")
        .Saved("Packed", &PetResortPoopBagItem::packed)
        .Required("unpackObject", &PetResortPoopBagItem::unpackObject)
        .Required("packObject", &PetResortPoopBagItem::packObject)
        .Required("poopArea", &PetResortPoopBagItem::poopArea);
}

void PetResortPoopBagItem::Initialize() {
    ItemDraggable::Initialize();
    poopArea->OnItemInPosition.Bind(this, &PetResortPoopBagItem::OnPoopInPosition);
    // Passing the flag's own value never counts as tying, so this makes no sound.
    SetBagState(packed);
}

void PetResortPoopBagItem::OnPoopInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {
    SetBagState(true);
}

void PetResortPoopBagItem::SetBagState(bool bPack) {
    // Only the step from open to tied is heard: false to true plays the sound, true to true does
    // not.
    const bool tying = bPack && !packed;
    packed = bPack;
    unpackObject->SetActive(!bPack);
    poopArea->Self()->SetActive(!bPack);
    packObject->SetActive(bPack);
    if (tying && !OddmereLoader::IsLoading())
        ItemSoundManager::Instance()->PlayCustomItemSound("PetResort_Poop_Wrap"_sound, Self());
}

void PetResortPoopBagItem::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    const bool saved = packed;
    // With the flag put back to false, a bag saved as tied counts as being tied now; its sound is
    // held back only while the loader is at work.
    packed = false;
    SetBagState(saved);
}

void PetResortPoopBagItem::ResetData() {
    ItemDraggable::ResetData();
    SetBagState(false);
}

// A tied bag still pulls a poop: its inside is hidden, so the poop lands on whatever takes it there.
void PetResortPoopBagItem::OnHoveringOverArea(Ref<ActionArea> area) {
    ItemDraggable::OnHoveringOverArea(area);
    // The area is recognised by its object's name, so renaming that object would stop the pull.
    if (area->Self()->Name() != "PoopBagHover") return;
    const auto poop = area->Owner().As<ItemDraggable>();
    if (!poop) return;
    const auto holder = poop->Holder().As<ActionAreaAttach>();
    if (!holder) return;
    holder->InterruptAction(poop);
    poop->TryToAttach({}, Vec2(Self()->Position()), true);
}
