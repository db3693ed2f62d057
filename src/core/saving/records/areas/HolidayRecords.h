#pragma once

#include "core/saving/records/ItemRecords.h"

// Records of the Holiday area. Every app knows them, since all four read and write one file.

NAMED_ENUM(WildAnimalTypes, Butterfly1 = 1, Butterfly2, Cockatoo, Woodpecker, Bee, Ladybug, Penguin, Alien, Owl,
           Scarab);

struct DesertPotteryPotSaveData : ItemSaveData {
    static void Describe(Type<DesertPotteryPotSaveData>& type);

    bool baked = false;
    bool broken = false;
    std::vector<int> typeList{-1, -1, -1, -1};
    std::vector<int> colorList{0, 0, 0, 0};
};

struct HolidayDesertTempleLotusSaveData : ItemSaveData {
    static void Describe(Type<HolidayDesertTempleLotusSaveData>& type);

    int index = 0;
};

struct ShipNavigationSaveData : SaveData {
    static void Describe(Type<ShipNavigationSaveData>& type);

    float Progress = 0;
    bool FirstlyChooseDesert = false;
    bool FirstlyChooseAtlantis = false;
};
