#pragma once

#include "core/saving/records/ItemRecords.h"

// Records of the Holiday area. Every app knows them, since all four read and write one file.

NAMED_ENUM(WildAnimalTypes, Butterfly1 = 1, Butterfly2, Cockatoo, Woodpecker, Bee, Ladybug, Penguin, Alien, Owl,
           Scarab);

struct ShipNavigationSaveData : SaveData {
    static void Describe(Type<ShipNavigationSaveData>& type);

    float Progress = 0;
    bool FirstlyChooseDesert = false;
    bool FirstlyChooseAtlantis = false;
};
