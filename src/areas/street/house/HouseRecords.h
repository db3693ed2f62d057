#pragma once

#include "core/saving/records/ItemSaveData.h"

#include <map>

// Records of the Street's house. Every app knows them, since all four read and write one file.

// Nothing writes or uses these any more. They are here so that the files which have them still load.

struct StreetHouse1SofaSaveData : SaveData {
    static void Describe(Type<StreetHouse1SofaSaveData>& type);

    bool isOpen = false;
};

struct StreetHouse1WashingMachineData : SaveData {
    static void Describe(Type<StreetHouse1WashingMachineData>& type);

    bool isOpen = false;
    std::map<std::string, float> washedItemDic;
};

struct RadioSaveData : SaveData {
    static void Describe(Type<RadioSaveData>& type);

    bool isOn = false;
};
