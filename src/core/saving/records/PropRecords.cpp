/*
 * Describes the stored form of the records of static objects, each on top of the fields of
 * SaveData. The descriptions have to stay complete for existing files to read back whole. Type and
 * field names must match those files exactly, whatever the style of their spelling.
 */
#include "core/saving/records/PropRecords.h"

// The limb rotations start as the zero quaternion, which is no rotation, while the one in
// PositionData starts as the identity 1, 0, 0, 0. Code that applies them has to tell the two
// apart.
void SkeletonSaveData::Describe(Type<SkeletonSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Core.SkeletonSaveData")
        .Optional("Position", &SkeletonSaveData::Position)
        .Optional("LocalPosition", &SkeletonSaveData::LocalPosition)
        .Optional("costumeType", &SkeletonSaveData::costumeType)
        .Optional("RightArmRotation", &SkeletonSaveData::RightArmRotation)
        .Optional("LeftArmRotation", &SkeletonSaveData::LeftArmRotation)
        .Optional("RightLegRotation", &SkeletonSaveData::RightLegRotation)
        .Optional("LeftLegRotation", &SkeletonSaveData::LeftLegRotation);
}

void StatuePuzzleSaveData::Describe(Type<StatuePuzzleSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Core.StatuePuzzleSaveData")
        .Optional("IsFirstlyFinish", &StatuePuzzleSaveData::IsFirstlyFinish);
}

void JigsawBoardSaveData::Describe(Type<JigsawBoardSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Core.JigsawBoardSaveData")
        .Optional("JigsawType", &JigsawBoardSaveData::JigsawType);
}

// An entry in a list rather than a record: it has no stored type name and no SaveData base, so it
// must keep its unknown members itself.
void PlantSaveData::plantData::Describe(Type<plantData>& type) {
    type.Optional("plantId", &plantData::plantId)
        .Optional("hasSeed", &plantData::hasSeed)
        .Optional("plantState", &plantData::plantState)
        .KeepsUnknownMembers(&plantData::unknownMembers);
}

void PlantSaveData::Describe(Type<PlantSaveData>& type) {
    // A new record starts with six entries, each with plantId 0 and no seed.
    type.Base<SaveData>().StoredAs("QZ.Oddmere.Core.PlantSaveData").Optional("haveSeeds", &PlantSaveData::haveSeeds);
}

// ThroneType is held as raw Data, so a name whose enum is gone can be carried along without being
// turned into a value.
void AtlantisThroneSaveData::Describe(Type<AtlantisThroneSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Core.AtlantisThroneSaveData")
        .Optional("ThroneType", &AtlantisThroneSaveData::ThroneType);
}

void PositionSaveData::Describe(Type<PositionSaveData>& type) {
    type.Base<SaveData>()
        .StoredAs("QZ.Oddmere.Core.PositionSaveData")
        .Optional("Position", &PositionSaveData::Position);
}
