/*
 * Makes the save record for an object created during play, with a newly generated id instead of an
 * authored one.
 */
#include "core/scenes/objects/SaveableObjectDynamic.h"

#include "core/scenes/ids/UniqueIDGenerator.h"

void SaveableObjectDynamic::Describe(Type<SaveableObjectDynamic>& type) {
    type.Base<SaveableObject>();
}

std::shared_ptr<SaveData> SaveableObjectDynamic::NewSaveData() {
    auto record = std::make_shared<SaveData>();
    record->UniqueId = UniqueIDGenerator::GenerateUniqueID();
    return record;
}
