/*
 * Gives a drink a closed state that comes before the ordinary one. While packed is true, filling
 * and rotating do not reach the base class; a tap opens the coconut through Unpack, which fills it
 * and shows the other object. UpdateVisual derives both objects' visibility from the flag and is
 * called again after changes that could upset it.
 */
#include "areas/holiday/sea/BeachCoconutItem.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "engine/drawing/VectorSprite.h"

void BeachCoconutItem::Describe(Type<BeachCoconutItem>& type) {
    type.Base<ItemDrinkable>()
        .Record("QZ.Oddmere.Holiday.ItemPackableSaveData")
        .Saved("Packed", &BeachCoconutItem::packed)
        .Required("packedObj", &BeachCoconutItem::packedObj)
        .Required("unpackedObj", &BeachCoconutItem::unpackedObj)
        .Optional("packed", &BeachCoconutItem::packed)
        .Action("Unpack", &BeachCoconutItem::Unpack);
}

void BeachCoconutItem::Initialize() {
    ItemDrinkable::Initialize();
    SVGList = packedObj->GetAllInChildren<VectorSprite>(Inactive::Include);
    const auto open = unpackedObj->GetAllInChildren<VectorSprite>(Inactive::Include);
    SVGList.insert(SVGList.end(), open.begin(), open.end());
    UpdateVisual();
}

void BeachCoconutItem::OnItemTap() {
    // A wrapped coconut is not opened by the tap. The base tap still follows in every case, and
    // after Unpack it meets an open drink.
    if (!IsWrapped() && packed) Unpack();
    ItemDrinkable::OnItemTap();
}

void BeachCoconutItem::Unpack() {
    // The flag has to be cleared before Fill, which would otherwise return early and leave the
    // coconut empty.
    packed = false;
    Fill(liquidColor, true);
    EffectManager()->PlayWrapEffect();
    UpdateVisual();
}

void BeachCoconutItem::UpdateVisual() {
    // Wrapped, neither object is touched; OnWrapEffectToggled calls this again once the wrapping
    // changes.
    if (IsWrapped()) return;
    packedObj->SetActive(packed);
    unpackedObj->SetActive(!packed);
}

bool BeachCoconutItem::Fill(Color color, bool playSound) {
    // True tells the caller that the pour succeeded, although no liquid is added.
    if (packed) return true;
    return ItemDrinkable::Fill(color, playSound);
}

void BeachCoconutItem::Rotate() {
    if (!packed) ItemDrinkable::Rotate();
}

void BeachCoconutItem::ToggleObject(ObjectState state, bool withChildren) {
    ItemDrinkable::ToggleObject(state, withChildren);
    // When the item is being hidden, refreshing the visuals would switch one of the objects on
    // again.
    if (state != ObjectState::InActiveAndHiding) UpdateVisual();
}

void BeachCoconutItem::OnWrapEffectToggled(bool wrapped, bool fromSaveData) {
    ItemDrinkable::OnWrapEffectToggled(wrapped, fromSaveData);
    UpdateVisual();
}

void BeachCoconutItem::ApplySaveData(std::shared_ptr<SaveData> data) {
    // `Packed` is read first, so that a closed coconut is restored empty and is filled when it is opened.
    ItemDrinkable::ApplySaveData(std::move(data));
    UpdateVisual();
}
