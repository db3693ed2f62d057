#pragma once

#include "core/saving/records/ItemRecords.h"

// Records of the Pets area. Every app knows them, since all four read and write one file.

struct CTFilmSaveData : ItemSaveData {
    static void Describe(Type<CTFilmSaveData>& type);

    int filmType = 0;
};

struct FirstAidCenterInjectorSaveData : ItemSaveData {
    static void Describe(Type<FirstAidCenterInjectorSaveData>& type);

    Vec3 pistonLocalPosition{0};
    Color color = Color::Clear();
};

struct BandagePatchSaveData : ItemSaveData {
    static void Describe(Type<BandagePatchSaveData>& type);

    int color = 0;
};

struct TransfuseBottleData : SaveData {
    static void Describe(Type<TransfuseBottleData>& type);

    int positionIndex = 0;
};

/// Reserved for the Pets app as a whole; nothing writes it.
struct OddmerePetsSaveData : SaveData {
    static void Describe(Type<OddmerePetsSaveData>& type);
};
