#pragma once

#include "content/characters/AnimalLooks.h"
#include "core/saving/records/ItemSaveData.h"

// The records of static objects.

NAMED_ENUM(JigsawTypeEnum, RedDinosaur, GreenDinosaur, SkyFlyer);

// Nothing writes these any more; files that hold them must still read back whole.

struct SkeletonSaveData : SaveData {
    static void Describe(Type<SkeletonSaveData>& type);

    PositionData Position;
    std::shared_ptr<LocalPositionData> LocalPosition;
    AnimalCostumeType costumeType{};
    Quat RightArmRotation{0, 0, 0, 0};
    Quat LeftArmRotation{0, 0, 0, 0};
    Quat RightLegRotation{0, 0, 0, 0};
    Quat LeftLegRotation{0, 0, 0, 0};
};

struct StatuePuzzleSaveData : SaveData {
    static void Describe(Type<StatuePuzzleSaveData>& type);

    bool IsFirstlyFinish = false;
};

struct JigsawBoardSaveData : SaveData {
    static void Describe(Type<JigsawBoardSaveData>& type);

    JigsawTypeEnum JigsawType{};
};

struct PlantSaveData : SaveData {
    struct plantData {
        static void Describe(Type<plantData>& type);

        int plantId = 0;
        bool hasSeed = false;
        int plantState = 0;
        /// What a newer app wrote that this one does not know, to be written back.
        UnknownMembers unknownMembers;
    };

    static void Describe(Type<PlantSaveData>& type);

    std::vector<plantData> haveSeeds = std::vector<plantData>(6);
};

struct AtlantisThroneSaveData : SaveData {
    static void Describe(Type<AtlantisThroneSaveData>& type);

    /// A name of the retired ThroneTypeEnum, kept as it was read.
    Data ThroneType = 0;
};

struct PositionSaveData : SaveData {
    static void Describe(Type<PositionSaveData>& type);

    PositionData Position;
};
