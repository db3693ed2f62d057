/*
 * Describes how an item's record, its poses and its wrapping are stored, and takes the poses from
 * live objects. An item's world pose stands beside an optional pose relative to its holder, which
 * names that holder by id. SetBaseData carries an identity over into a record, and the game is
 * worked out from the location id.
 */
#include "core/saving/records/ItemSaveData.h"

#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/objects/SaveableObject.h"

void PositionData::Describe(Type<PositionData>& type) {
    type.Optional("position", &PositionData::position)
        .Optional("rotation", &PositionData::rotation)
        .KeepsUnknownMembers(&PositionData::unknownMembers);
}

PositionData PositionData::Of(Ref<Object> object) {
    return {object->Position(), object->Rotation()};
}

void LocalPositionData::Describe(Type<LocalPositionData>& type) {
    type.StoredAs("QZ.Oddmere.Core.LocalPositionData")
        .Optional("parentId", &LocalPositionData::parentId)
        .Optional("localPosition", &LocalPositionData::localPosition)
        .Optional("localRotation", &LocalPositionData::localRotation)
        .Optional("realLocalPosition", &LocalPositionData::realLocalPosition)
        .KeepsUnknownMembers(&LocalPositionData::unknownMembers);
}

std::shared_ptr<LocalPositionData> LocalPositionData::Of(Ref<Object> item, Ref<SaveableObject> parent,
                                                         std::shared_ptr<LocalPositionData> spare) {
    // A spare is overwritten in place, so others who share it see the new pose too, and its
    // unknown members stay.
    auto pose = spare ? std::move(spare) : std::make_shared<LocalPositionData>();
    pose->parentId = parent->UniqueDataID();
    pose->localPosition = parent->Self()->WorldToLocal(item->Position());
    // Takes the parent's turn off the item's: with the parent at 90 degrees and the item at 120
    // about the same axis, 30 remain. Multiplying the parent's rotation by this gives the world
    // rotation back.
    pose->localRotation = glm::inverse(parent->Self()->Rotation()) * item->Rotation();
    // Can differ from `localPosition`, since the item may be parented to another object than
    // `parent`.
    pose->realLocalPosition = item->LocalPosition();
    return pose;
}

void EffectSaveData::Describe(Type<EffectSaveData>& type) {
    type.Optional("IsWrapped", &EffectSaveData::IsWrapped)
        .Optional("WrapType", &EffectSaveData::WrapType)
        .Optional("WrapSVGIndex", &EffectSaveData::WrapSVGIndex)
        .KeepsUnknownMembers(&EffectSaveData::unknownMembers);
}

void ItemSaveData::Describe(Type<ItemSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Core.ItemSaveData")
        .Optional("ItemId", &ItemSaveData::ItemId)
        .Optional("Position", &ItemSaveData::Position)
        .Optional("LocalPosition", &ItemSaveData::LocalPosition)
        .Optional("EffectSaveData", &ItemSaveData::EffectSaveData)
        .Optional("ItemSeason", &ItemSaveData::ItemSeason);
}

// Copies the id and the default location only. LocationId stays as it is, which in a new record is
// the current location, and the declared fields and unknown members of `baseData` are not taken
// over.
void ItemSaveData::SetBaseData(const SaveData& baseData) {
    UniqueId = baseData.UniqueId;
    DefaultLocationId = baseData.DefaultLocationId;
    // Drops the holder that a reused record may still name.
    LocalPosition = nullptr;
}

std::string ItemSaveData::CurrentGame() const {
    // Goes by LocationId, where NativeGame goes by DefaultLocationId, so the two can differ once
    // an item has been moved.
    return ItemTypeHelper::GetGameName(LocationId);
}
