#pragma once

#include "core/saving/records/ItemSaveData.h"

// Records of the Street area. Every app knows them, since all four read and write one file.

struct LockSaveData : ItemSaveData {
    static void Describe(Type<LockSaveData>& type);

    bool isUnlocked = false;
};

struct StreetLanternSaveData : ItemSaveData {
    static void Describe(Type<StreetLanternSaveData>& type);

    int typeIndex = 0;
    bool isLighten = false;
};

struct StreetSparklerSaveData : ItemSaveData {
    static void Describe(Type<StreetSparklerSaveData>& type);

    int svgIndex = 0;
    bool isLighted = false;
};
