#include "areas/mall/shops/ItemPackable.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/saving/records/areas/MallRecords.h"
#include "engine/drawing/VectorSprite.h"

void ItemPackable::Describe(Type<ItemPackable>& type) {
    type.Base<ItemDraggable>()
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
    if (!IsWrapped() && packed) Unpack();
    ItemDraggable::OnItemTap();
}

void ItemPackable::OnWrapEffectToggled(bool wrapped, bool fromSaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, fromSaveData);
    UpdateVisual();
}

void ItemPackable::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    if (state == ObjectState::Active)
        UpdateVisual();
    else if (!packed && packedRender)
        packedRender->SetEnabled(false);
}

std::shared_ptr<SaveData> ItemPackable::GetSaveData() {
    const auto record = Extend<ItemPackableSaveData>(ItemDraggable::GetSaveData());
    record->Packed = packed;
    return record;
}

void ItemPackable::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(data);
    if (const auto* record = dynamic_cast<const ItemPackableSaveData*>(data.get())) packed = record->Packed;
    UpdateVisual();
}
