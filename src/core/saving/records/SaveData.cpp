/*
 * Describes the fields that every record shares and gives a new record the current location as
 * both its present and its default place. Declared fields and unknown members are handled here, so
 * derived records need not list them again.
 */
#include "core/saving/records/SaveData.h"

#include "core/saving/records/UnreadableSaveData.h"

#include "core/scenes/ids/ItemTypeHelper.h"
#include "core/scenes/ids/LocationTypeHelper.h"

void SaveData::Describe(Type<SaveData>& type) {
    type.StoredAs("QZ.Oddmere.Core.SaveData")
        .Optional("UniqueId", &SaveData::UniqueId)
        .Optional("LocationId", &SaveData::LocationId)
        .Optional("DefaultLocationId", &SaveData::DefaultLocationId)
        .CarriesDeclared(&SaveData::declared)
        .KeepsUnknownMembers(&SaveData::unknownMembers);
}

std::shared_ptr<SaveData> SaveData::KeepUnreadable(const Data& original, const std::string& problem) {
    return std::make_shared<UnreadableSaveData>(original, problem);
}

// DefaultLocationId copies LocationId, which works only because LocationId is declared first in
// the class and so is initialised first.
SaveData::SaveData() : LocationId(LocationTypeHelper::GetCurrentLocationId()), DefaultLocationId(LocationId) {}

std::string SaveData::NativeGame() const {
    return ItemTypeHelper::GetGameName(DefaultLocationId);
}

// Strips one kind of prefix at most: `S-F-7` becomes `F-7`, and an id without a prefix comes back
// unchanged.
std::string SaveDataHelper::CreateNormalID(std::string id) {
    if (IsStaticID(id)) return ReplaceAll(std::move(id), STATIC_PREFIX, "");
    if (IsFixedID(id)) return ReplaceAll(std::move(id), FIXED_ID_PREFIX, "");
    return id;
}
