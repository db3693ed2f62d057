/*
 * The lid's slot drives the state of the inner area: an item settling in the slot hides the area
 * with its contents, and one leaving it makes them active again. The flag remembers the lid
 * between those events, so that later changes to the chest as a whole can hide the contents once
 * more.
 */
#include "areas/pets/first_aid/FirstAidCenterMedicineChest.h"

#include "core/areas/ActionArea.h"
#include "core/items/ItemSoundManager.h"
#include "shell/game/loading/OddmereLoader.h"

void FirstAidCenterMedicineChest::Describe(Type<FirstAidCenterMedicineChest>& type) {
    type.Base<ItemDraggable>()
        .Required("coverSlot", &FirstAidCenterMedicineChest::coverSlot)
        .Required("itemArea", &FirstAidCenterMedicineChest::itemArea);
}

void FirstAidCenterMedicineChest::HideContents() {
    itemArea->ToggleArea(ObjectState::InActiveAndHiding, true);
}

void FirstAidCenterMedicineChest::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemInPositionInOwnedArea(area, item);
    if (area != coverSlot) return;
    hasLid = true;
    HideContents();
    // A lid put in place while the game loads still hides the contents, but makes no sound.
    if (!OddmereLoader::IsLoading())
        ItemSoundManager::Instance()->PlayCustomItemSound("General_Lid_Close"_sound, Self());
}

void FirstAidCenterMedicineChest::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    if (area != coverSlot) return;
    hasLid = false;
    itemArea->ToggleArea(ObjectState::Active, true);
    ItemSoundManager::Instance()->PlayCustomItemSound("General_Lid_Open"_sound, Self());
}

void FirstAidCenterMedicineChest::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, withChildren);
    if (!wrapped && hasLid) HideContents();
}

void FirstAidCenterMedicineChest::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // The base call may bring the contents back along with the chest, so they are hidden again
    // after it, not before. A chest that is itself being hidden needs no second pass.
    if (state != ObjectState::InActiveAndHiding && hasLid) HideContents();
}
