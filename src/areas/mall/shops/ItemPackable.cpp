/*
 * Keeps the packed and the open picture in step with one saved flag. A tap on an unwrapped, packed
 * thing clears the flag, plays the effect, swaps the pictures and raises the event. Wrapping,
 * activation and loading can each upset what is shown, so each refreshes it after the base class
 * has acted.
 */
#include "areas/mall/shops/ItemPackable.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "engine/drawing/VectorSprite.h"

void ItemPackable::Describe(Type<ItemPackable>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Mall.ItemPackableSaveData")
        .Saved("Packed", &ItemPackable::packed)
        .Required("packedRender", &ItemPackable::packedRender)
        .Required("unpackedRender", &ItemPackable::unpackedRender)
        .Optional("unpackedGameobject", &ItemPackable::unpackedGameobject)
        .Optional("packed", &ItemPackable::packed)
        .Action("Unpack", &ItemPackable::Unpack)
        .Raises("OnUnpacked", &ItemPackable::OnUnpacked);
}

void ItemPackable::Initialize() {
    ItemDraggable::Initialize();
    UpdateVisual();
}

void ItemPackable::Unpack() {
    // Cleared before the refresh, which reads it, and before the event, so listeners find the
    // thing open.
    packed = false;
    EffectManager()->PlayWrapEffect();
    UpdateVisual();
    OnUnpacked.Raise();
}

void ItemPackable::UpdateVisual() {
    if (IsWrapped()) return;
    if (packedRender) packedRender->SetEnabled(packed);
    if (unpackedRender) unpackedRender->SetEnabled(!packed);
    if (unpackedGameobject) unpackedGameobject->SetActive(!packed);
}

void ItemPackable::OnItemTap() {
    // A tap on a wrapped thing goes to the base class alone and leaves the package closed.
    if (!IsWrapped() && packed) Unpack();
    ItemDraggable::OnItemTap();
}

void ItemPackable::OnWrapEffectToggled(bool wrapped, bool fromSaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, fromSaveData);
    UpdateVisual();
}

void ItemPackable::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // Toggling the object may touch its renderers too. An active thing gets its full state back;
    // otherwise an opened one only has its packed picture kept off.
    if (state == ObjectState::Active)
        UpdateVisual();
    else if (!packed && packedRender)
        packedRender->SetEnabled(false);
}

void ItemPackable::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    UpdateVisual();
}
