/*
 * Keeps the egg's two areas, petArea for the toy and eggTopArea for the lid, in step with the
 * egg's own state. ToggleObject and wrapping either hide both areas or go through ToggleInventory,
 * which taps and CloseTheEgg also reach. Whether a lid is on is read from eggTopArea, while
 * petEggState records the last ToggleInventory call and decides whether a tap opens the egg.
 */
#include "areas/mall/playground/MallPlayGroundEggItem.h"

#include "areas/mall/playground/MallPlayGroundCombineEggArea.h"

void MallPlayGroundEggItem::Describe(Type<MallPlayGroundEggItem>& type) {
    type.Base<ItemDraggable>()
        .Optional("petEggType", &MallPlayGroundEggItem::petEggType)
        .Required("petArea", &MallPlayGroundEggItem::petArea)
        .Required("eggTopArea", &MallPlayGroundEggItem::eggTopArea)
        .Optional("soundName", &MallPlayGroundEggItem::soundName);
}

void MallPlayGroundEggItem::Initialize() {
    ItemDraggable::Initialize();
    // While this flag is false, ToggleObject leaves both areas alone.
    bForceDisplayAreaState = true;
}

void MallPlayGroundEggItem::Reset() {
    ItemDraggable::Reset();
    bForceDisplayAreaState = true;
}

bool MallPlayGroundEggItem::CheckOpenEggState() const {
    return eggTopArea->IsEmpty();
}

void MallPlayGroundEggItem::ToggleInventory(bool enabled) {
    if (enabled) {
        petArea->ToggleArea(ObjectState::Active, true);
        eggTopArea->ToggleArea(ObjectState::Active, true);
        petEggState = PetEggStateEnum::Open;
        return;
    }
    // A shut egg hides what is in it.
    petArea->ToggleArea(eggTopArea->IsEmpty() ? ObjectState::InActive : ObjectState::InActiveAndHiding, true);
    // Unlike the toy, the lid of an unwrapped egg is made InActive without being hidden.
    eggTopArea->ToggleArea(IsWrapped() ? ObjectState::InActiveAndHiding : ObjectState::InActive, true);
    petEggState = PetEggStateEnum::Close;
}

void MallPlayGroundEggItem::ToggleObject(ObjectState state, bool withChildren) {
    // Passing false keeps the base class from handing the state on to the children; the areas get
    // their own states below.
    ItemDraggable::ToggleObject(state, false);
    if (!bForceDisplayAreaState) return;
    if (state == ObjectState::InActiveAndHiding || IsWrapped()) {
        petArea->ToggleArea(ObjectState::InActiveAndHiding, true);
        eggTopArea->ToggleArea(ObjectState::InActiveAndHiding, true);
    } else if (state == ObjectState::InActive) {
        ToggleInventory(false);
    } else {
        // An active egg with its lid on takes the closed branch: the toy's area is hidden and the
        // lid's area is InActive.
        ToggleInventory(CheckOpenEggState());
    }
}

void MallPlayGroundEggItem::OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData, false);
    if (wrapped) {
        petArea->ToggleArea(ObjectState::InActiveAndHiding, true);
        eggTopArea->ToggleArea(ObjectState::InActiveAndHiding, true);
    } else {
        ToggleInventory(CheckOpenEggState());
    }
}

void MallPlayGroundEggItem::OnItemTap() {
    if (petEggState == PetEggStateEnum::Close && !IsWrapped()) OpenTheEgg();
    ItemDraggable::OnItemTap();
}

void MallPlayGroundEggItem::OpenTheEgg() {
    sound.StopAsItem();
    sound.PlayAsItem(soundName, Self());
    ToggleInventory(true);
    const Ref<ItemDraggable> lid = eggTopArea->FirstItem();
    // An egg that was made InActive is marked Close even without a lid, so there may be nothing to
    // pop off.
    if (!lid) return;
    eggTopArea->InterruptAction(lid);
    // The listed area type is left out of the search, so the lid does not land straight back on an
    // egg.
    lid->TryToAttach({&TypeOf<MallPlayGroundCombineEggArea>()}, std::nullopt, true);
}
