/*
 * Gives an object that is part of a scene its id and puts that id into its save record. The id
 * comes from data, from the object's path or, on setup, from SceneUidHelper for the current
 * location.
 */
#include "core/scenes/objects/SaveableObjectStatic.h"

#include "core/scenes/ids/LocationTypeHelper.h"
#include "core/scenes/ids/SceneUidHelper.h"
#include "core/scenes/ids/UniqueIDGenerator.h"

void SaveableObjectStatic::Describe(Type<SaveableObjectStatic>& type) {
    type.Base<SaveableObject>()
        .Optional("saveCustomData", &SaveableObjectStatic::saveCustomData)
        .Optional("staticDataID", &SaveableObjectStatic::staticDataID);
}

void SaveableObjectStatic::Initialize() {
    SaveableObject::Initialize();
    RefreshStaticID(false);
}

void SaveableObjectStatic::RefreshStaticID(bool forceOverwrite) {
    if (!forceOverwrite && !UniqueDataID().empty()) return;
    staticDataID = SceneUidHelper::Instance().GetUid(LocationTypeHelper::GetCurrentLocationId());
    // The record may already hold an older id, so it is changed together with the field.
    OwnRecord()->UniqueId = staticDataID;
}

void SaveableObjectStatic::DeriveStaticID(std::string_view pathInScene) {
    if (staticDataID.empty()) staticDataID = SaveDataHelper::CreateStaticID(UniqueIDGenerator::DeriveID(pathInScene));
}

std::shared_ptr<SaveData> SaveableObjectStatic::NewSaveData() {
    auto record = std::make_shared<SaveData>();
    record->UniqueId = staticDataID;
    return record;
}
