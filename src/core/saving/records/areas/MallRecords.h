#pragma once

#include "core/saving/records/PropRecords.h"

// Records of the Mall area. Every app knows them, since all four read and write one file.

NAMED_ENUM(BalloonTypeEnum, Red, Yellow, Blue, Green, Orange);
NAMED_ENUM(BalloonLevelEnum, Small, Big, Special);
NAMED_ENUM(PlucheToyType, Chicken, Frog, Pinguin, Elephant, Hippo, Pig, Fox, Bee, Bear, Cuddlefish);
/// Films are plain numbers.
NAMED_ENUM(MovieType, None = -1);

struct ToyStoreStageSaveData : SaveData {
    static void Describe(Type<ToyStoreStageSaveData>& type);

    bool CurtainOpen = true;
    bool SpeakerOn = false;
    int BackgroundIndex = 0;
};

struct ToyStoreTrainSaveData : SaveData {
    static void Describe(Type<ToyStoreTrainSaveData>& type);

    Vec3 LocalPosition{0};
    bool Driving = false;
};

struct PhotoboothData : SaveData {
    static void Describe(Type<PhotoboothData>& type);

    int index = 0;
};

struct ToiletSaveData : SaveData {
    static void Describe(Type<ToiletSaveData>& type);

    bool isOpen = false;
};
